// Runs every case (or those the command line picks) and ends cleanly: the programs,
// windows and pictures of the run are let go and the application ended before main()
// returns. The exit status is 1 when a case stopped with an error (a dialog it did not
// expect, a step that failed), so that a script that runs the benchmark sees it.
#include "Programa.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The usual display, counting the cases that ended in an error.
class ContarErrores : public benchmark::BenchmarkReporter {
public:
    ContarErrores() : pantalla_(benchmark::CreateDefaultDisplayReporter()) { }
    bool ReportContext(const Context &contexto) override { return pantalla_->ReportContext(contexto); }
    void ReportRuns(const std::vector<Run> &informe) override
    {
        for (const Run &r : informe)
            errores += r.error_occurred ? 1 : 0;
        pantalla_->ReportRuns(informe);
    }
    void Finalize() override { pantalla_->Finalize(); }

    int errores = 0;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> pantalla_;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ContarErrores informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    cerrarTodo();
    return informe.errores == 0 ? 0 : 1;
}
