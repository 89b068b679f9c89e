#pragma once
// Several Qt Test classes share one test program per folder. Each test file
// registers its class with NUBROVEL_TEST(Class); the shared main() runs them all.
//
// Arguments: "-class Name" runs only that class; any other arguments are handed to
// QTest::qExec (for example a test function name, or "-v2").
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

struct TestEntry {
    const char *name;
    std::function<std::unique_ptr<QObject>()> make;
};

std::vector<TestEntry> &registry();

template <typename T>
struct Registrar {
    explicit Registrar(const char *name)
    {
        registry().push_back({name, [] { return std::unique_ptr<QObject>(new T); }});
    }
};

} // namespace testsupport

#define NUBROVEL_TEST(Cls) static testsupport::Registrar<Cls> nubrovelRegistrar_##Cls(#Cls);
