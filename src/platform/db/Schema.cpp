/*
 * Holds the fixed schema of the database files: for each table its name, its fields in order, its
 * id column and the SQL that creates it and its indexes, and for each sorted list the line, made
 * of fields joined by a separator, that it is ordered by. Each table is built once, on its first
 * call, into a function-local static by make, which also fills a name lookup that accepts both
 * exact and case-folded field names. The quoting helpers build identifiers, SQL text literals and
 * the sort-key expression, and the index statements embed that same expression. tabla finds a
 * table by its name.
 */
#include "platform/db/Schema.h"

#include "platform/db/Collation.h"

namespace schema {
namespace {

// The id column of the tables whose fields hold no id of their own: columns() puts it first, and
// createStatements makes it the INTEGER PRIMARY KEY.
const QString kHiddenId = QStringLiteral("_Id");

// Wraps the quoted field in the collation's fold function; the field is quoted without doubling
// any quote inside it, so this only suits the literal field names used below.
QString fold(const char *field)
{
    return QStringLiteral("%1(\"%2\")").arg(QLatin1String(collation::kFold), QLatin1String(field));
}

// Builds an SQL string literal with each single quote doubled, so O'Neil becomes 'O''Neil'.
QByteArray sqlText(const QString &text)
{
    return '\'' + text.toUtf8().replace('\'', "''") + '\'';
}

// The index that hands a table's rows in the order of their lines and holds every
// field the lines are made of.
QString sortedLineIndex(const char *name, const char *table, const Line &line)
{
    // The columns run as follows: the sort key first, then the hidden id so that rows with equal
    // lines come in table order, then each field of the line, so the list reads from the index
    // alone. For LineaPaciente that is (sort key, "_Id", "Apellidos", "Nombre").
    QByteArray sql = "CREATE INDEX IF NOT EXISTS " + quoted(QLatin1String(name)) + " ON " + quoted(QLatin1String(table))
                     + " (" + sortKeySql(line) + ", " + quoted(kHiddenId);
    for (const QString &f : line.fields)
        sql += ", " + quoted(f);
    return QString::fromUtf8(sql + ')');
}

Table make(const char *name, QStringList fields, QString idColumn, QStringList indexes)
{
    // The lookup starts empty and is filled by the loop below.
    Table t{QString::fromLatin1(name), std::move(fields), std::move(idColumn), std::move(indexes), {}};
    // Each field goes in under its own name and under its case-folded name. A name that is already
    // folded is entered twice with the same index, and the second entry replaces the first.
    for (int i = 0; i < t.fields.size(); ++i) {
        t.lookup.insert(t.fields.at(i), i);
        t.lookup.insert(t.fields.at(i).toCaseFolded(), i);
    }
    return t;
}

} // namespace

// Gives the position of the field among the table's fields, or -1 for a name that matches neither
// exactly nor after case folding.
int Table::fieldIndex(const QString &field) const
{
    const auto exact = lookup.constFind(field); // the usual case, without a folded copy
    return exact != lookup.cend() ? *exact : lookup.value(field.toCaseFolded(), -1);
}

QStringList Table::columns() const
{
    // TblDatos lists "Id" among its fields, so its columns are exactly its fields; the other
    // tables get the hidden id placed in front.
    if (fields.contains(idColumn))
        return fields;
    return QStringList{idColumn} + fields;
}

QStringList Table::createStatements() const
{
    QStringList defs;
    for (const QString &c : columns())
        defs << (c == idColumn ? QString::fromLatin1(quoted(c)) + " INTEGER PRIMARY KEY AUTOINCREMENT"
                               : QString::fromLatin1(quoted(c)) + " TEXT NOT NULL DEFAULT ''");
    // The CREATE TABLE statement comes first, followed by the table's index statements in their
    // order. Every column other than the id is TEXT NOT NULL DEFAULT '', so a field that was never
    // set reads as empty.
    return QStringList{"CREATE TABLE " + QString::fromLatin1(quoted(name)) + " (" + defs.join(", ") + ")"} + indexes;
}

QByteArray quoted(const QString &identifier)
{
    // Builds a double-quoted identifier with each inner double quote doubled, so a"b becomes
    // "a""b".
    return '"' + identifier.toUtf8().replace('"', "\"\"") + '"';
}

QByteArray lineSql(const Line &line)
{
    QList<QByteArray> parts;
    for (const QString &f : line.fields)
        parts << quoted(f);
    // For LineaPaciente this gives "Apellidos" || ', ' || "Nombre"; a line with one field yields
    // just that quoted field, with no separator.
    return parts.join(" || " + sqlText(line.separator) + " || ");
}

QByteArray sortKeySql(const Line &line)
{
    // Applies the collation's ordering function to the joined line; the sorted-line indexes are
    // built on this same expression.
    return QByteArray(collation::kOrden) + '(' + lineSql(line) + ')';
}

const Line &LineaPaciente()
{
    // A function-local static, built once, so the returned reference stays valid for the whole
    // run.
    static const Line l{{QStringLiteral("Apellidos"), QStringLiteral("Nombre")}, QStringLiteral(", ")};
    return l;
}

const Line &LineaCita()
{
    static const Line l{{QStringLiteral("FCita"), QStringLiteral("Paciente")}, QStringLiteral(" - ")};
    return l;
}

const Line &LineaEnfermedad()
{
    // A line of a single field; its empty separator is never joined in.
    static const Line l{{QStringLiteral("Enfermedad")}, {}};
    return l;
}

const Line &LineaMedicamento()
{
    static const Line l{{QStringLiteral("Medicamento")}, {}};
    return l;
}

// The indexes:
// - a narrow index led by the row id and holding the short searched fields, so a
//   find that must look at every row (InStr) reads a few bytes per row in row order
//   instead of whole records with their long histories;
// - indexes on the folded text of the fields that equality finds use, so finding a
//   patient by name, record number or specialty goes straight to the rows;
// - for each long list shown in Spanish order (every patient, the catalogues' names,
//   the old appointments), an index on the sort key of its line, the row id and the
//   line's fields, read in its order without sorting and without the records.
// The expressions must match the ones the criteria and the lists produce
// (CriteriaSql.cpp, RecordSet::ReadSorted). Every statement says IF NOT EXISTS: the
// indexes a file lacks are added when it is opened (Database.cpp).

const Table &TblPacientes()
{
    static const Table t = make(
        "TblPacientes",
        {"Doctor",
         "Nombre",
         "Apellidos",
         "FIngreso",
         "Registro",
         "Procedencia",
         "FNac",
         "MotivoConsulta",
         "PContacto",
         "DocIden",
         "Telefono",
         "Email",
         "Direccion",
         "Ciudad",
         "Estado",
         "Observaciones",
         "Historial",
         "CrecimientoPrediccion",
         "CrecimientoVelocidad",
         "CrecimientoTalla",
         "CrecimientoPeso",
         "CrecimientoCefalico",
         "CrecimientoBranquial",
         "CrecimientoSistolica",
         "CrecimientoDiastolica",
         "CrecimientoIMC",
         "CrecimientoTallaEdad",
         "CrecimientoPesoTalla",
         "CrecimientoPesoEdad",
         "CrecimientoCefalicoEdad",
         "CrecimientoBranquialEdad",
         "CrecimientoSistEdadTalla",
         "CrecimientoDiasEdadTalla",
         "CrecimientoPatron",
         "CrecimientoAcumulativo",
         "Perinatal",
         "Personal",
         "Familia",
         "ProfPContacto",
         "DiagnosticoAntro",
         "EstaturaPadre",
         "EstaturaMadre",
         "EstaturaPaciente",
         "PotencialGen",
         "DesarrolloPsicomotor",
         "RendimientoAcademico",
         "InteraccionSocial",
         "ExamenGral",
         "Sintomas",
         "Subjetivo",
         "Objetivo",
         "Dermografismo",
         "Analisis",
         "Enfermedad",
         "PlanTrabajo",
         "Diagnostico",
         "Tratamiento",
         "Evolucion",
         "FCitaControl",
         "HFAnalisis",
         "HLeucocitos",
         "HHemoglobina",
         "HHematocrito",
         "HVolumen",
         "HSegmentados",
         "HEosinofilos",
         "HPlaquetas",
         "HProtrombina",
         "HTromboplastina",
         "HHematologia",
         "HOrina",
         "HHeces",
         "QGlicemia",
         "QUrea",
         "QCreatinina",
         "QSodio",
         "QPotasio",
         "QCloro",
         "QCalcio",
         "QFosforo",
         "QUrico",
         "QPh",
         "QPCO2",
         "QHCO3",
         "QGap",
         "QAlbumina",
         "QColesterol",
         "QTrigliceridos",
         "QBilirrubinaT",
         "QBilirrubinaD",
         "QASTO",
         "QComplementosC3",
         "QVDRL",
         "QTasaFiltracion",
         "QAST",
         "QALT",
         "QLDH",
         "QCPK",
         "QHBsAG",
         "QVIH",
         "QIgMToxo",
         "QSerologia",
         "QFuncional",
         "ConductaBlanco",
         "AntConductual",
         "ConductaBMedico",
         "Consecuencias",
         "Frecuencia",
         "LugarHora",
         "CPContacto",
         "Comunicacion",
         "AmbienteEscolar",
         "PlanTrabajo1",
         "TerapiaIntrafamiliar",
         "Evolucion1",
         "ConductaOperativa",
         "TipoPaciente",
         "TipoContacto",
         "Estudios",
         "ClimaFamiliar",
         "HDensidad",
         "HPh",
         "HLeucocituria",
         "HNitrito",
         "HProteinuria",
         "HHematuria",
         "HBacterias",
         "HCilindros",
         "HCristales",
         "QPCR",
         "Campo6",
         "Genero",
         "Fotografia"},
        kHiddenId,
        {"CREATE INDEX IF NOT EXISTS \"IxPacientesBusqueda\" ON \"TblPacientes\" "
         "(\"_Id\", \"Nombre\", \"Apellidos\", \"Registro\", \"Telefono\", \"TipoPaciente\")",
         "CREATE INDEX IF NOT EXISTS \"IxPacientesNombre\" ON \"TblPacientes\" (" + fold("Nombre") + ", "
             + fold("Apellidos") + ")",
         "CREATE INDEX IF NOT EXISTS \"IxPacientesRegistro\" ON \"TblPacientes\" (" + fold("Registro") + ")",
         "CREATE INDEX IF NOT EXISTS \"IxPacientesTipo\" ON \"TblPacientes\" (" + fold("TipoPaciente") + ")",
         sortedLineIndex("IxPacientesOrden", "TblPacientes", LineaPaciente())});
    return t;
}

const Table &TblAgenda()
{
    // The appointment table has no narrow search index, only the folded FCita and Paciente pair
    // and its sorted line.
    static const Table t = make("TblAgenda", {"FCita", "Paciente", "Contacto", "Telefono", "Observaciones"}, kHiddenId,
                                {"CREATE INDEX IF NOT EXISTS \"IxAgendaCita\" ON \"TblAgenda\" (" + fold("FCita") + ", "
                                     + fold("Paciente") + ")",
                                 sortedLineIndex("IxAgendaOrden", "TblAgenda", LineaCita())});
    return t;
}

const Table &TblEnfermedades()
{
    static const Table t = make(
        "TblEnfermedades", {"Enfermedad", "SignosSintomas", "Diagnostico", "Tratamiento", "Observaciones"}, kHiddenId,
        {"CREATE INDEX IF NOT EXISTS \"IxEnfermedadesBusqueda\" ON \"TblEnfermedades\" (\"_Id\", \"Enfermedad\")",
         sortedLineIndex("IxEnfermedadesOrden", "TblEnfermedades", LineaEnfermedad())});
    return t;
}

const Table &TblVademecum()
{
    static const Table t = make(
        "TblVademecum",
        {"Medicamento", "PrincipioActivo", "MecanismoAccion", "IndiTerapeuticas", "Posologia", "Contraindicaciones",
         "Advertencias", "InsuHepatica", "Interacciones", "Embarazo", "Observaciones"},
        kHiddenId,
        {"CREATE INDEX IF NOT EXISTS \"IxVademecumBusqueda\" ON \"TblVademecum\" (\"_Id\", \"Medicamento\")",
         sortedLineIndex("IxVademecumOrden", "TblVademecum", LineaMedicamento())});
    return t;
}

const Table &TblDatos()
{
    // The invoice table keys on its own "Id" field and has no indexes. It is listed in
    // tablasFacturas, not in tablasPrincipales.
    static const Table t = make(
        "TblDatos", {"Id", "FFact", "NFact", "NomFact", "NRegistro", "TelFact", "Concepto", "Total", "Anulada"},
        QStringLiteral("Id"), {});
    return t;
}

const std::vector<const Table *> &tablasPrincipales()
{
    // The patient, appointment and catalogue tables, in this order.
    static const std::vector<const Table *> t{&TblPacientes(), &TblAgenda(), &TblEnfermedades(), &TblVademecum()};
    return t;
}

const std::vector<const Table *> &tablasFacturas()
{
    static const std::vector<const Table *> t{&TblDatos()};
    return t;
}

const Table *tabla(const QString &name)
{
    // A linear, case-sensitive search over the five tables by exact name; any other name gives
    // nullptr.
    for (const Table *t : {&TblPacientes(), &TblAgenda(), &TblEnfermedades(), &TblVademecum(), &TblDatos()})
        if (t->name == name)
            return t;
    return nullptr;
}

} // namespace schema
