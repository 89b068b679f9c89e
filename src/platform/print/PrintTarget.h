#pragma once
// Where a print command's documents go: the printer and paper chosen in the print
// dialog, or a PDF file. An empty target means the system's default printer.
#include <QPageSize>
#include <QString>

struct PrintTarget {
    QString printerName; // "" for the default printer
    QString outputFile; // a PDF file instead of a printer, when not empty
    QPageSize pageSize; // invalid: the printer's own paper
    // The documents the command prints (its copies). A PDF file holds them all, each
    // from a new page, and is written whole once the last of them has ended.
    int documents = 1;
};
