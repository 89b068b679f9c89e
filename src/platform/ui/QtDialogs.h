#pragma once
// The real dialogs of the program (see Dialogs.h). Installed once by main():
//
//   auto dialogs = std::make_unique<QtDialogs>([&app] { return app.RutaApp; });
//   dialogs->setFolderPicker([&app](const QString &start) { ... frmDirTree ... });
//   dialogs->setProgramEnd([&] { ... close the database, then quit ... });
//
// Help opens RutaApp's "Ayuda.chm" when it exists and something opens it, else
// "Ayuda/Ayuda.htm" (at the message's section for a message's help button), with the
// desktop's viewer through QDesktopServices (never a shell command). When nothing can
// open the page, a message says so and where the page is.
#include "platform/ui/Dialogs.h"

#include <functional>

class QUrl;
class QWidget;

class QtDialogs : public Dialogs {
public:
    using FolderPicker = std::function<std::optional<QString>(const QString &start)>;
    // Opens a file with the desktop's viewer; false when nothing could open it.
    using Opener = std::function<bool(const QUrl &file)>;

    // rutaApp gives the program folder (ending in "/") when help is asked for.
    explicit QtDialogs(std::function<QString()> rutaApp);

    // The program's own folder picker; until one is installed a plain folder dialog
    // is shown.
    void setFolderPicker(FolderPicker picker) { folderPicker_ = std::move(picker); }
    // What ending the program does; until one is installed, the event loop is left.
    void setProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }
    // What opens the help; QDesktopServices::openUrl until another is installed.
    void setOpener(Opener opener) { opener_ = std::move(opener); }

    void message(const QString &title, const QString &text, Options options = NoOptions) override;
    bool question(const QString &title, const QString &text) override;
    std::optional<QString> input(const QString &title, const QString &prompt,
                                 const QString &defaultText = QString()) override;
    std::optional<QString> openFile(const FileDialogSpec &spec) override;
    std::optional<QString> saveFile(const FileDialogSpec &spec) override;
    std::optional<PrintChoice> printDialog(const QString &archivoPdf) override;
    std::optional<QString> pickFolder(const QString &start) override;
    void help() override;
    void endProgram() override;

private:
    static QWidget *parentWindow();
    // The help file, or the help page at `section` ("" for its start).
    void openHelp(const QString &section);
    std::optional<QString> fileDialog(const FileDialogSpec &spec, bool save);

    std::function<QString()> rutaApp_;
    FolderPicker folderPicker_;
    std::function<void()> programEnd_;
    Opener opener_;
};
