#pragma once
// A fresh database file in a temporary folder, made from the schema, for the tests
// of this folder.
#include "platform/db/Database.h"
#include "platform/db/RecordSet.h"
#include "support/Fallo.h"
#include "support/Filas.h"

#include <QTemporaryDir>
#include <QtTest>
#include <utility>

inline const QString kClavePrueba = QStringLiteral("prueba");

struct DbFixture {
    QTemporaryDir dir;
    QString path = dir.filePath("prueba.mdb");
    Database db;

    explicit DbFixture(const std::vector<const schema::Table *> &tables = schema::tablasPrincipales())
    {
        DbStatus status;
        db = Database::create(path, kClavePrueba, tables, status);
        if (!status)
            qFatal("%s", qPrintable(status.message));
    }

    std::unique_ptr<RecordSet> open(const QString &table)
    {
        DbStatus status;
        auto rs = RecordSet::open(db, table, status);
        if (!status)
            qFatal("%s", qPrintable(status.message));
        return rs;
    }

    // Adds one row per value of `field`.
    static void add(RecordSet &rs, const QString &field, const QStringList &values)
    {
        for (const QString &v : values)
            testsupport::anadirFila(rs, {{field, v}});
    }
};
