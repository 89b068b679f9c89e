// Opens a database file and holds it until its standard input closes, so that tests
// can check what another running program sees. Prints the DbError code of the
// opening (0 when it opened) on one line.
// Usage: nubrovel_hold_database <file> <password>
#include "platform/db/Database.h"

#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    DbStatus status;
    Database db = Database::open(QFile::decodeName(argv[1]), QString::fromUtf8(argv[2]), status);
    std::printf("%d\n", int(status.error));
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}
