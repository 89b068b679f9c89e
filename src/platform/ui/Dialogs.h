#pragma once
// Every message box, input box, file dialog, print dialog, the folder picker, the
// help and the program end go through this interface, reached as app.dialogs().
// The program uses QtDialogs; tests use ScriptedDialogs, which answers from a script.
//
//   Dialogs &d = app.dialogs();
//   d.message("No se puede guardar", "Escriba el nombre del paciente.");
//   d.message("El programa se cerrará", "No se ha encontrado la especialidad por defecto.",
//             Dialogs::Critical | Dialogs::Help);
//   if (!d.question("Confirme que desea eliminar el paciente", texto)) return;
//   std::optional<QString> nombre = d.input("Título", "Introduzca el nuevo nombre...");
//   std::optional<QString> foto = d.openFile({"Seleccione la imagen...",
//       "JPEG|*.jpg|BMP|*.bmp", app.RutaApp + "Fotografias"});
//
// Texts are shown as plain text, exactly as given; their line breaks (CR, CR LF or
// LF) are shown as line breaks. Arguments always come title first, then the text.
// Message boxes carry the information icon and an "Aceptar" button; questions
// "Sí" and "No". Print commands do not call printDialog() themselves: they go
// through ImprimirCopias (core/ImprimirCopias.h).
#include "platform/print/PrintTarget.h"

#include <QFlags>
#include <QString>
#include <optional>

struct FileDialogSpec {
    FileDialogSpec(QString title_ = QString(), QString filter_ = QString(), QString folder_ = QString(),
                   QString fileName_ = QString())
            : title(std::move(title_)), filter(std::move(filter_)), folder(std::move(folder_)),
              fileName(std::move(fileName_))
    { }
    QString title;
    QString filter; // "JPEG|*.jpg|BMP|*.bmp": description and pattern, in pairs
    QString folder; // the folder it opens in
    QString fileName; // the proposed file name (save dialogs)
};

struct PrintChoice {
    int copies = 1;
    PrintTarget target;
};

class Dialogs {
public:
    enum Option {
        NoOptions = 0,
        Critical = 0x1, // the critical icon instead of the information icon
        Help = 0x2, // a help button, which opens the help
    };
    Q_DECLARE_FLAGS(Options, Option)

    virtual ~Dialogs() = default;

    // A message with one "Aceptar" button.
    virtual void message(const QString &title, const QString &text, Options options = NoOptions) = 0;
    // A question with "Sí" and "No"; true for "Sí".
    virtual bool question(const QString &title, const QString &text) = 0;
    // An input box with "Aceptar" and "Cancelar": the text typed, or nothing on Cancel.
    virtual std::optional<QString> input(const QString &title, const QString &prompt,
                                         const QString &defaultText = QString()) = 0;
    // File dialogs: the chosen path, or nothing on Cancel. The open dialog takes only
    // an existing file; the save dialog adds no extension and does not ask before
    // replacing a file (the caller decides).
    virtual std::optional<QString> openFile(const FileDialogSpec &spec) = 0;
    virtual std::optional<QString> saveFile(const FileDialogSpec &spec) = 0;
    // The print dialog: the copies and printer chosen, or nothing on Cancel.
    // `archivoPdf` is the file it proposes when the user prints to a PDF file.
    virtual std::optional<PrintChoice> printDialog(const QString &archivoPdf) = 0;
    // The folder picker, opening on a folder: the folder chosen, or nothing on Cancel.
    virtual std::optional<QString> pickFolder(const QString &start) = 0;
    // Opens the program's help at its start. The help button of a message opens it at
    // the section named after the message's title (helpSection). When nothing can open
    // the help page, a message says so and gives the page's path.
    virtual void help() = 0;
    // Ends the program through its normal shutdown (the database is closed first).
    virtual void endProgram() = 0;

    // The text as a message box shows it: every CR LF or lone CR becomes one line break.
    static QString displayText(const QString &text);
    // The section of the help page that a message's help button opens: the title in
    // lower case, without accents, its words joined by hyphens ("El programa se cerrará"
    // gives "el-programa-se-cerrara"). The help page anchors its sections so.
    static QString helpSection(const QString &title);
    // "JPEG|*.jpg|BMP|*.bmp" as name filters: "JPEG (*.jpg *.JPG)", "BMP (*.bmp *.BMP)".
    static QStringList nameFilters(const QString &filter);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Dialogs::Options)
