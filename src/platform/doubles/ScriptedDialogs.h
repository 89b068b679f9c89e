#pragma once
// The dialogs of the tests (see Dialogs.h): every dialog is answered from a script
// of expectations, in order, and never blocks. Each dialog shown is checked against
// the next expectation (its kind, its title and, when the expectation gives one, its
// text) and recorded. A dialog that was not expected, or that differs from what was
// expected, is a problem: it is reported to the failure handler (the test fixture
// TempApp makes that fail the running test) and answered as a Cancel, a "No" or an
// "Aceptar" would be.
//
//   t.dialogs().expectQuestion("Confirme que desea eliminar el paciente", true)
//              .expectMessage("Paciente eliminado");
//   ... click ...
//   QVERIFY(t.dialogs().allUsed());
//   QCOMPARE(t.dialogs().last().text, "...");
//
// The program never makes one; it lives beside QtDialogs so that any test can.
#include "platform/ui/Dialogs.h"

#include <QList>
#include <QStringList>
#include <functional>

class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, Question, Input, OpenFile, SaveFile, Print, Folder, Help, EndProgram };

    // One dialog as it was shown.
    struct Shown {
        Kind kind = Kind::Message;
        QString title;
        QString text; // the message, question or input prompt, exactly as given
        Dialogs::Options options;
        FileDialogSpec file; // the print dialog: the proposed PDF file in fileName
    };

    ScriptedDialogs();

    // --- The script ------------------------------------------------------------
    // An empty text matches any text.
    ScriptedDialogs &expectMessage(const QString &title, const QString &text = QString());
    ScriptedDialogs &expectQuestion(const QString &title, bool yes, const QString &text = QString());
    ScriptedDialogs &expectInput(const QString &title, std::optional<QString> answer);
    ScriptedDialogs &expectOpenFile(const QString &title, std::optional<QString> path);
    ScriptedDialogs &expectSaveFile(const QString &title, std::optional<QString> path);
    ScriptedDialogs &expectPrint(std::optional<int> copies); // nothing: Cancel
    // The copies printed to the PDF file that the dialog proposes.
    ScriptedDialogs &expectPrintToFile(int copies);
    ScriptedDialogs &expectFolder(std::optional<QString> folder);
    ScriptedDialogs &expectHelp();
    ScriptedDialogs &expectEndProgram();

    // --- What happened -----------------------------------------------------------
    const QList<Shown> &shown() const { return shown_; }
    const Shown &last() const; // the last dialog shown (an empty record when none)
    QStringList texts() const; // the texts of every dialog shown, in order
    bool allUsed() const { return script_.isEmpty(); }
    QString unused() const; // a description of the expectations left, for a test message
    const QStringList &problems() const { return problems_; }
    void clear(); // forgets the script, what was shown and the problems

    // Called with each dialog as it is shown, before it is answered: a test can look
    // at the window as the user sees it behind the dialog.
    void setOnShown(std::function<void(const Shown &)> handler);

    // Called with a description of each problem. The default writes a critical
    // message to the log; TempApp installs one that fails the running test.
    void setFailureHandler(std::function<void(const QString &)> handler);

    // --- Dialogs -------------------------------------------------------------------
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

    static QString kindName(Kind kind);

private:
    struct Expectation {
        Kind kind = Kind::Message;
        QString title;
        QString text;
        bool yes = false;
        std::optional<QString> answer;
        std::optional<int> copies;
        bool toFile = false;
    };

    static Expectation expectation(Kind kind, const QString &title = QString(), const QString &text = QString());
    ScriptedDialogs &expect(Expectation e);
    // Records the dialog and takes the next expectation; nothing when it does not
    // match (the problem is reported).
    std::optional<Expectation> take(const Shown &shown, bool checkTitle = true);
    void problem(const QString &what);

    QList<Expectation> script_;
    QList<Shown> shown_;
    QStringList problems_;
    std::function<void(const QString &)> onProblem_;
    std::function<void(const Shown &)> onShown_;
};
