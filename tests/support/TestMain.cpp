/*
 * The shared main of a test program. It sets up the application, removes "-class Name" from the
 * arguments, and runs each registered test class through QTest::qExec with the rest. It returns 1
 * when any class failed or none ran.
 */
#include "TestRegistry.h"

#include "platform/ui/Toolkit.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <cstring>

namespace testsupport {
std::vector<TestEntry> &registry()
{
    // A function-local static, so the registrars running in other files' static initializers find
    // it built whatever their order.
    static std::vector<TestEntry> entries;
    return entries;
}
} // namespace testsupport

int main(int argc, char **argv)
{
    // Offscreen platform unless the environment chooses one, so the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Nubrovel");
    setUpToolkit(app);

    const char *only = nullptr;
    std::vector<char *> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        // A trailing "-class" with no name after it is passed on to qExec as it stands.
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc)
            only = argv[++i];
        else
            rest.push_back(argv[i]);
    }

    int failures = 0;
    int run = 0;
    for (const auto &entry : testsupport::registry()) {
        if (only && std::strcmp(only, entry.name) != 0)
            continue;
        auto test = entry.make();
        // Each class gets a fresh object; qExec's result is added as the failure count.
        failures += QTest::qExec(test.get(), int(rest.size()), rest.data());
        ++run;
    }
    if (run == 0) {
        // A class named on the command line that this program does not hold: a
        // renamed class must not pass silently.
        qCritical("No test class named %s in this program", only ? only : "(any)");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
