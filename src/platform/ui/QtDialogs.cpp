/*
 * Shows the program's message, question, input, file, print and folder dialogs with Spanish button
 * texts, each modal over parentWindow(). Help opens the help file or page through the replaceable
 * opener. A message's help button and any help failure both go through openHelp and message, so a
 * failure is reported in the same kind of box. The folder picker, the program end and the opener
 * can be replaced after construction; without them, Qt's folder dialog is shown, the event loop is
 * left, and QDesktopServices opens the help.
 */
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

QtDialogs::QtDialogs(std::function<QString()> rutaApp)
        : rutaApp_(std::move(rutaApp)), opener_([](const QUrl &file) { return QDesktopServices::openUrl(file); })
{ }

QWidget *QtDialogs::parentWindow()
{
    // An open modal dialog comes first, so a dialog opened from it stacks above it; otherwise the
    // active window is the parent, and with neither the dialog has no parent.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void QtDialogs::message(const QString &title, const QString &text, Options options)
{
    QMessageBox box(options.testFlag(Critical) ? QMessageBox::Critical : QMessageBox::Information, title,
                    displayText(text), QMessageBox::Ok, parentWindow());
    // Plain text keeps a message that contains < or & from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    QPushButton *helpButton = nullptr;
    if (options.testFlag(Help))
        helpButton = box.addButton(QStringLiteral("Ayuda"), QMessageBox::HelpRole);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and the close box both answer as Aceptar.
    box.setEscapeButton(QMessageBox::Ok);
    // The help button opens the help and leaves the message on screen.
    for (;;) {
        // Clicking Ayuda ends exec(), so the loop shows the same box again once the help is
        // opened, until another button ends it.
        box.exec();
        if (!helpButton || box.clickedButton() != helpButton)
            return;
        openHelp(helpSection(title));
    }
}

bool QtDialogs::question(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, displayText(text), QMessageBox::Yes | QMessageBox::No,
                    parentWindow());
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box answers No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::input(const QString &title, const QString &prompt, const QString &defaultText)
{
    QInputDialog dlg(parentWindow());
    dlg.setWindowTitle(title);
    dlg.setLabelText(displayText(prompt));
    dlg.setTextValue(defaultText);
    dlg.setOkButtonText(QStringLiteral("Aceptar"));
    dlg.setCancelButtonText(QStringLiteral("Cancelar"));
    // Cancel, Escape or closing gives no value, which tells it apart from an accepted empty text.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

std::optional<QString> QtDialogs::fileDialog(const FileDialogSpec &spec, bool save)
{
    QFileDialog dlg(parentWindow(), spec.title, spec.folder);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only an existing file; saving accepts any name.
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog asks no overwrite question when saving; an existing name is returned as chosen.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    // With no filters the dialog shows every file.
    const QStringList filters = nameFilters(spec.filter);
    if (!filters.isEmpty())
        dlg.setNameFilters(filters);
    if (!spec.fileName.isEmpty())
        dlg.selectFile(spec.fileName);
    dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dlg.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dlg.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dlg.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dlg.selectedFiles().constFirst();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::openFile(const FileDialogSpec &spec)
{
    return fileDialog(spec, false);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogSpec &spec)
{
    return fileDialog(spec, true);
}

std::optional<PrintChoice> QtDialogs::printDialog(const QString &archivoPdf)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dlg(&printer, parentWindow());
    dlg.setWindowTitle(QStringLiteral("Imprimir"));
    // The file box of "Print to File (PDF)". Giving the printer the file name instead
    // would choose printing to a file in place of the default printer.
    if (auto *archivo = dlg.findChild<QLineEdit *>(QStringLiteral("filename")); archivo && !archivoPdf.isEmpty())
        archivo->setText(archivoPdf);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintChoice choice;
    // A copy count below 1 is taken as one copy.
    choice.copies = qMax(1, printer.copyCount());
    // Only one of file and printer name is set: the file when printing to PDF, the printer
    // otherwise.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        choice.target.outputFile = printer.outputFileName();
    else
        choice.target.printerName = printer.printerName();
    choice.target.pageSize = printer.pageLayout().pageSize();
    return choice;
}

std::optional<QString> QtDialogs::pickFolder(const QString &start)
{
    // An installed picker's answer is returned as it is, a cancel included.
    if (folderPicker_)
        return folderPicker_(start);
    const QString dir = QFileDialog::getExistingDirectory(parentWindow(), QStringLiteral("Seleccione una carpeta"),
                                                          start);
    // getExistingDirectory gives an empty string on cancel.
    if (dir.isEmpty())
        return std::nullopt;
    return dir;
}

void QtDialogs::help()
{
    openHelp(QString());
}

void QtDialogs::openHelp(const QString &section)
{
    const QString ruta = rutaApp_ ? rutaApp_() : QString();
    const QString chm = ruta + QStringLiteral("Ayuda.chm");
    // The help file wins when it exists and something opens it; if it exists but nothing opens it,
    // the HTML page is tried next.
    if (QFileInfo(chm).isFile() && opener_ && opener_(QUrl::fromLocalFile(chm)))
        return;
    const QString page = ruta + QStringLiteral("Ayuda/Ayuda.htm");
    if (!QFileInfo(page).isFile()) {
        // The page was removed from the program folder: say where it should be.
        message(QStringLiteral("No se puede abrir la ayuda"),
                QStringLiteral("No se encuentra la página de ayuda en:\r") + QDir::toNativeSeparators(page));
        return;
    }
    QUrl url = QUrl::fromLocalFile(page);
    if (!section.isEmpty())
        url.setFragment(section);
    if (opener_ && opener_(url))
        return;
    // No viewer on this computer (or none that would start): the user can still open
    // the page by hand.
    message(QStringLiteral("No se puede abrir la ayuda"),
            QStringLiteral("Ningún programa de este equipo ha podido abrir la página de ayuda.\r"
                           "Puede abrirla con su navegador de Internet; está en:\r")
                + QDir::toNativeSeparators(page));
}

void QtDialogs::endProgram()
{
    // An installed end handles the program's end on its own; otherwise exit(0) leaves the event
    // loop with code 0.
    if (programEnd_)
        programEnd_();
    else
        QCoreApplication::exit(0);
}
