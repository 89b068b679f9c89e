/*
 * Answers every Dialogs call from a queue of expectations. Each override packs what it was given
 * into a Shown record and passes it to take(). take() records it, lets onShown_ see it, and
 * compares it with the head of script_. The answer then comes from that expectation, or is the
 * Cancel, "No" or nothing answer when take() gives none. The expect* builders only append to
 * script_ and return *this so calls chain. Mismatches go through problem(), which both stores them
 * and calls the failure handler.
 */
#include "platform/doubles/ScriptedDialogs.h"

#include <QtDebug>

namespace {
// Builds the one-line text used in problem reports and unused(), for example: question "Salir"
// with text "a\nb". Newlines are written as \n so the description stays on one line.
QString describe(ScriptedDialogs::Kind kind, const QString &title, const QString &text)
{
    QString out = ScriptedDialogs::kindName(kind);
    if (!title.isEmpty())
        out += QStringLiteral(" \"%1\"").arg(title);
    if (!text.isEmpty())
        out += QStringLiteral(" with text \"%1\"").arg(Dialogs::displayText(text).replace('\n', QStringLiteral("\\n")));
    return out;
}
} // namespace

// Until a test sets its own handler, problems only go to the log as critical messages and do not
// stop the run.
ScriptedDialogs::ScriptedDialogs()
        : onProblem_([](const QString &what) { qCritical("ScriptedDialogs: %s", qPrintable(what)); })
{ }

QString ScriptedDialogs::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Message: return QStringLiteral("message");
    case Kind::Question: return QStringLiteral("question");
    case Kind::Input: return QStringLiteral("input box");
    case Kind::OpenFile: return QStringLiteral("open-file dialog");
    case Kind::SaveFile: return QStringLiteral("save-file dialog");
    case Kind::Print: return QStringLiteral("print dialog");
    case Kind::Folder: return QStringLiteral("folder picker");
    case Kind::Help: return QStringLiteral("help");
    case Kind::EndProgram: return QStringLiteral("program end");
    }
    // Reached only for a value outside the listed enumerators.
    return QString();
}

ScriptedDialogs::Expectation ScriptedDialogs::expectation(Kind kind, const QString &title, const QString &text)
{
    Expectation e;
    e.kind = kind;
    e.title = title;
    e.text = text;
    return e;
}

ScriptedDialogs &ScriptedDialogs::expect(Expectation e)
{
    script_.append(std::move(e));
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectMessage(const QString &title, const QString &text)
{
    return expect(expectation(Kind::Message, title, text));
}

ScriptedDialogs &ScriptedDialogs::expectQuestion(const QString &title, bool yes, const QString &text)
{
    Expectation e = expectation(Kind::Question, title, text);
    e.yes = yes;
    return expect(e);
}

ScriptedDialogs &ScriptedDialogs::expectInput(const QString &title, std::optional<QString> answer)
{
    Expectation e = expectation(Kind::Input, title, QString());
    e.answer = std::move(answer);
    return expect(e);
}

ScriptedDialogs &ScriptedDialogs::expectOpenFile(const QString &title, std::optional<QString> path)
{
    Expectation e = expectation(Kind::OpenFile, title, QString());
    e.answer = std::move(path);
    return expect(e);
}

ScriptedDialogs &ScriptedDialogs::expectSaveFile(const QString &title, std::optional<QString> path)
{
    Expectation e = expectation(Kind::SaveFile, title, QString());
    e.answer = std::move(path);
    return expect(e);
}

ScriptedDialogs &ScriptedDialogs::expectPrint(std::optional<int> copies)
{
    Expectation e = expectation(Kind::Print, QString(), QString());
    e.copies = copies;
    return expect(e);
}

// Built from expectPrint, then the entry just appended is marked so printDialog() names the
// proposed PDF as the output file.
ScriptedDialogs &ScriptedDialogs::expectPrintToFile(int copies)
{
    expectPrint(copies);
    script_.last().toFile = true;
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectFolder(std::optional<QString> folder)
{
    Expectation e = expectation(Kind::Folder, QString(), QString());
    e.answer = std::move(folder);
    return expect(e);
}

ScriptedDialogs &ScriptedDialogs::expectHelp()
{
    return expect(expectation(Kind::Help));
}

ScriptedDialogs &ScriptedDialogs::expectEndProgram()
{
    return expect(expectation(Kind::EndProgram));
}

const ScriptedDialogs::Shown &ScriptedDialogs::last() const
{
    // A static empty record lets last() return a reference even before any dialog is shown.
    static const Shown none;
    return shown_.isEmpty() ? none : shown_.constLast();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const Shown &s : shown_)
        out << s.text;
    return out;
}

QString ScriptedDialogs::unused() const
{
    QStringList out;
    for (const Expectation &e : script_)
        out << describe(e.kind, e.title, e.text);
    // Expectations are joined with "; " in script order.
    return out.join(QStringLiteral("; "));
}

void ScriptedDialogs::clear()
{
    script_.clear();
    shown_.clear();
    problems_.clear();
}

void ScriptedDialogs::setFailureHandler(std::function<void(const QString &)> handler)
{
    onProblem_ = std::move(handler);
}

void ScriptedDialogs::setOnShown(std::function<void(const Shown &)> handler)
{
    onShown_ = std::move(handler);
}

void ScriptedDialogs::problem(const QString &what)
{
    problems_ << what;
    if (onProblem_)
        onProblem_(what);
}

std::optional<ScriptedDialogs::Expectation> ScriptedDialogs::take(const Shown &shown, bool checkTitle)
{
    // The dialog is recorded and shown to the hook before any check, so shown() lists unexpected
    // and mismatched dialogs too.
    shown_.append(shown);
    if (onShown_)
        onShown_(shown);
    const QString got = describe(shown.kind, shown.title, shown.text);
    if (script_.isEmpty()) {
        problem(QStringLiteral("unexpected %1").arg(got));
        return std::nullopt;
    }
    // The expectation is removed even when it does not match, so after one mismatch the next
    // dialog is compared with the following expectation.
    Expectation e = script_.takeFirst();
    // An empty expected text matches any text. With checkTitle false the title is ignored:
    // expectQuestion("Salir", true) matches a question titled "Salir" whatever its text.
    const bool matches = e.kind == shown.kind && (!checkTitle || e.title == shown.title)
                         && (e.text.isEmpty() || e.text == shown.text);
    if (!matches) {
        problem(QStringLiteral("expected %1, but got %2").arg(describe(e.kind, e.title, e.text), got));
        return std::nullopt;
    }
    return e;
}

void ScriptedDialogs::message(const QString &title, const QString &text, Options options)
{
    take({Kind::Message, title, text, options, {}});
}

bool ScriptedDialogs::question(const QString &title, const QString &text)
{
    const auto e = take({Kind::Question, title, text, {}, {}});
    // No expectation, or one that did not match, answers "No".
    return e && e->yes;
}

// The default text is not recorded and plays no part in the answer.
std::optional<QString> ScriptedDialogs::input(const QString &title, const QString &prompt, const QString &)
{
    const auto e = take({Kind::Input, title, prompt, {}, {}});
    return e ? e->answer : std::nullopt;
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogSpec &spec)
{
    const auto e = take({Kind::OpenFile, spec.title, QString(), {}, spec});
    return e ? e->answer : std::nullopt;
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogSpec &spec)
{
    const auto e = take({Kind::SaveFile, spec.title, QString(), {}, spec});
    return e ? e->answer : std::nullopt;
}

std::optional<PrintChoice> ScriptedDialogs::printDialog(const QString &archivoPdf)
{
    FileDialogSpec spec;
    spec.fileName = archivoPdf;
    // The title is not checked, since the print dialog is shown without one; the proposed PDF file
    // is recorded in the file spec's fileName.
    const auto e = take({Kind::Print, QString(), QString(), {}, spec}, false);
    // An expectation without copies stands for Cancel, as does a mismatch.
    if (!e || !e->copies)
        return std::nullopt;
    PrintChoice choice;
    choice.copies = *e->copies;
    // Only expectPrintToFile sets toFile; otherwise the target is left as PrintChoice builds it.
    if (e->toFile)
        choice.target.outputFile = archivoPdf;
    return choice;
}

std::optional<QString> ScriptedDialogs::pickFolder(const QString &start)
{
    FileDialogSpec spec;
    spec.folder = start;
    const auto e = take({Kind::Folder, QString(), QString(), {}, spec}, false);
    return e ? e->answer : std::nullopt;
}

void ScriptedDialogs::help()
{
    // Help and program end return nothing, so the call only records the dialog and checks it
    // against the script.
    take({Kind::Help, QString(), QString(), {}, {}}, false);
}

void ScriptedDialogs::endProgram()
{
    take({Kind::EndProgram, QString(), QString(), {}, {}}, false);
}
