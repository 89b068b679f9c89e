/*
 * Builds, once per size, a test database of patients, appointments, illnesses and medicines, and
 * gives the name, surnames and record number of any generated patient so the benchmarks can look
 * them up without reading it. baseDatos returns the file if it exists; otherwise generar fills a
 * temporary file inside one transaction and it is renamed into place, so an interrupted run never
 * leaves a partial file under the final name. All random content comes from one fixed-seed
 * generator consumed in the order generar calls it, so a size gets the same data on each run of
 * the same build. Names come from a separate fixed shuffle, independent of those draws.
 */
#include "Generador.h"

#include "patients/record/CamposPaciente.h"
#include "platform/db/RecordSet.h"
#include "platform/text/Formats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace generador {
namespace {

// Fifty first names, several with accented or non-ASCII letters.
const QStringList kNombres{"José",       "María",  "Ángel",   "Begoña",   "Iñaki",   "Núria",  "Sofía",       "Álvaro",
                           "Lucía",      "Martín", "Inés",    "Raúl",     "Jesús",   "Mónica", "Andrés",      "Adrián",
                           "Íñigo",      "Rocío",  "Óscar",   "Verónica", "Joaquín", "Ramón",  "Concepción",  "Belén",
                           "Sebastián",  "Tomás",  "Elena",   "Pablo",    "Carmen",  "Hugo",   "Leire",       "Xavier",
                           "Pilar",      "Germán", "Noelia",  "Julián",   "Irene",   "Víctor", "Marta",       "Rubén",
                           "Aitana",     "Iván",   "Dolores", "Nicolás",  "Amparo",  "Fermín", "Encarnación", "Jaume",
                           "Montserrat", "Seán"};

// Seventy surnames, some with apostrophes; with the 50 names they give 50 × 70 × 70 = 245,000
// distinct name pairs, more than the largest size.
const QStringList kApellidos{
    "García",    "Martínez",     "López",   "Sánchez",   "Pérez",     "Gómez",    "Martín",    "Jiménez",   "Ruiz",
    "Hernández", "Díaz",         "Moreno",  "Muñoz",     "Álvarez",   "Romero",   "Alonso",    "Gutiérrez", "Navarro",
    "Torres",    "Domínguez",    "Vázquez", "Ramos",     "Gil",       "Ramírez",  "Serrano",   "Blanco",    "Suárez",
    "Molina",    "Morales",      "Ortega",  "Delgado",   "Castro",    "Ortiz",    "Rubio",     "Marín",     "Sanz",
    "Núñez",     "Iglesias",     "Medina",  "Garrido",   "Cortés",    "Castillo", "Santos",    "Lozano",    "Guerrero",
    "Cano",      "Prieto",       "Méndez",  "Cruz",      "Calvo",     "Gallego",  "Vidal",     "León",      "Márquez",
    "Herrera",   "Peña",         "Flores",  "Cabrera",   "Campos",    "Vega",     "O'Brien",   "D'Ors",     "O'Donnell",
    "Dell'Olio", "D'Alessandro", "L'Hereu", "Fernández", "Rodríguez", "González", "Echevarría"};

const QStringList kEspecialidades{"Pediatría",      "Orientación",       "Cardiología",  "Dermatología",
                                  "Endocrinología", "Gastroenterología", "Ginecología",  "Medicina general",
                                  "Neumología",     "Neurología",        "Oftalmología", "Otorrinolaringología",
                                  "Psiquiatría",    "Psicología",        "Reumatología", "Traumatología",
                                  "Urología",       "Nefrología",        "Alergología",  "Geriatría"};

const QStringList kFrases{
    "Acude a consulta por dolor abdominal de tres días de evolución, sin fiebre.",
    "Refiere tos seca nocturna y mucosidad clara desde hace una semana.",
    "Exploración física sin hallazgos relevantes; auscultación cardiopulmonar normal.",
    "Se pauta tratamiento sintomático y control en quince días.",
    "Antecedentes de asma leve intermitente en la infancia, sin ingresos.",
    "Madre refiere buen apetito y descanso nocturno adecuado.",
    "Peso y talla en percentiles adecuados para la edad; desarrollo psicomotor normal.",
    "Analítica con hemograma y bioquímica dentro de la normalidad, ácido úrico discretamente elevado.",
    "Se recomienda dieta rica en fibra, hidratación abundante y ejercicio moderado.",
    "Presenta lesiones eccematosas en flexuras; se indica emoliente dos veces al día.",
    "Niega alergias medicamentosas conocidas. Vacunación al día según calendario.",
    "Control de tensión arterial: 120/80 mmHg; frecuencia cardiaca 72 lpm.",
    "Buena evolución clínica; se reduce la dosis de forma progresiva.",
    "Se solicita radiografía de tórax y espirometría para la próxima visita.",
    "El paciente comenta episodios de cefalea tensional relacionados con el estrés laboral.",
    "Se deriva a la unidad de referencia para valoración especializada."};

const QStringList kCiudades{"Madrid",   "Barcelona", "Sevilla",    "Valencia",   "Bilbao",  "A Coruña",    "Málaga",
                            "Zaragoza", "Palma",     "Las Palmas", "Valladolid", "Córdoba", "L'Hospitalet"};

std::mt19937 &rng()
{
    // A fixed seed, so every run draws the same sequence; any new draw shifts all the data after
    // it.
    static std::mt19937 r(20120315);
    return r;
}

int azar(int n)
{
    // A number from 0 to n - 1; n must be positive.
    return int(rng()() % unsigned(n));
}

template <typename List>
const auto &uno(const List &l)
{
    return l.at(azar(int(l.size())));
}

QString texto(int minimo, int maximo)
{
    QString s;
    // The target length is between minimo and maximo, but whole sentences are added until it is
    // reached, so the text can run past maximo by up to one sentence; minimo 0 can give an empty
    // text.
    const int largo = minimo + azar(maximo - minimo + 1);
    while (s.size() < largo)
        s += uno(kFrases) + QStringLiteral(" ");
    return s.trimmed();
}

QString fecha(int desde, int hasta)
{
    // Offsets count 365 days a year, ignoring leap days: fecha(2012, 2012) draws azar(365), from 1
    // January to 30 December 2012.
    return formats::fecha(QDate(desde, 1, 1).addDays(azar((hasta - desde + 1) * 365)));
}

// A history of a few kilobytes, in dated blocks, newest first, as the save builds it.
QString historial()
{
    QString s;
    // Two to six blocks; block b is 40·b to 40·b + 29 days before 15/03/2012, so the ranges never
    // overlap and dates fall from first block to last.
    const int bloques = 2 + azar(5);
    for (int b = 0; b < bloques; ++b) {
        s += QStringLiteral("Modificado el: ") + formats::fechaLarga(QDate(2012, 3, 15).addDays(-b * 40 - azar(30)))
             + QStringLiteral("\r\n\r\nENFERMEDAD ACTUAL:\r\n") + texto(150, 400)
             + QStringLiteral("\r\n\r\nDIAGNÓSTICO:\r\n") + texto(60, 200) + QStringLiteral("\r\n\r\nTRATAMIENTO:\r\n")
             + texto(60, 250) + QStringLiteral("\r\n") + QString(60, QChar('-')) + QStringLiteral("\r\n\r\n");
    }
    return s;
}

// Name pairs are unique, as the program keeps them: patient i gets the i-th pair of
// a fixed shuffle of all combinations.
struct Nombres {
    std::vector<int> orden;
    Nombres()
    {
        // 50 × 70 × 70 = 245,000 combinations; shuffled with its own seed so it takes nothing from
        // rng().
        const int total = int(kNombres.size() * kApellidos.size() * kApellidos.size());
        orden.resize(total);
        for (int i = 0; i < total; ++i)
            orden[i] = i;
        std::mt19937 r(1);
        std::shuffle(orden.begin(), orden.end(), r);
    }
};

int combinacion(int i)
{
    static const Nombres n;
    // Past 245,000 the pairs wrap around and repeat.
    return n.orden.at(i % int(n.orden.size()));
}

void rellenarPaciente(RecordSet &rs, int i)
{
    const schema::Table &t = schema::TblPacientes();
    // Every field first gets, on a coin flip, a date if the field is a date field, otherwise a
    // short text cut to 8 to 27 characters; the fixed list below then overwrites its own fields.
    for (const QString &f : t.fields) {
        // Short values in about half the other fields (a date in a date field, as the
        // program stores them: its boxes refuse anything else); long texts in the few
        // long ones.
        if (azar(2) == 0) {
            const ficha::CampoPaciente *campo = ficha::campoPorNombre(f);
            exigir(rs.SetField(f, campo && campo->forma == ficha::Forma::Fecha ? fecha(2005, 2012)
                                                                               : texto(3, 30).left(8 + azar(20))));
        }
    }
    // The parity of the first-name index, so the gender stays the same for every patient with that
    // first name.
    const bool mujer = (combinacion(i) / int(kApellidos.size() * kApellidos.size())) % 2;
    const QList<std::pair<const char *, QString>> valores{
        {"Doctor", QStringLiteral("Dra. Ana Beltrán")},
        {"Nombre", nombre(i)},
        {"Apellidos", apellidos(i)},
        {"FIngreso", fecha(2005, 2012)},
        {"Registro", registro(i)},
        {"FNac", fecha(1940, 2011)},
        {"MotivoConsulta", texto(40, 160)},
        {"Telefono", QStringLiteral("6%1").arg(10000000 + azar(89999999))},
        {"Email", QStringLiteral("paciente%1@correo.es").arg(i)},
        {"Direccion", QStringLiteral("Calle Mayor, %1").arg(1 + azar(200))},
        {"Ciudad", uno(kCiudades)},
        {"Historial", historial()},
        {"CrecimientoAcumulativo", texto(300, 1000)},
        {"ExamenGral", texto(100, 400)},
        {"Sintomas", texto(50, 300)},
        {"Enfermedad", texto(80, 300)},
        {"Diagnostico", texto(50, 250)},
        {"Tratamiento", texto(80, 300)},
        {"FCitaControl", fecha(2012, 2012)},
        {"TipoPaciente", kEspecialidades.at(i % kEspecialidades.size())},
        {"Campo6", QStringLiteral("BCG|01/02/2006|||\r\nHepatitis B|01/02/2006|01/04/2006|01/08/2006|\r\nOTRAS:")},
        {"Genero", mujer ? QStringLiteral("Mujer") : QStringLiteral("Hombre")},
        {"Fotografia", QString()},
    };
    // Set after the random pass, so these values win for the fields they name.
    for (const auto &[campo, valor] : valores)
        exigir(rs.SetField(QString::fromLatin1(campo), valor));
}

// Catalogue names: a root, a qualifier and a number, so that every name is its own and
// a search for a root finds a few hundred.
const QStringList kRaicesEnfermedad{
    "Ácido úrico elevado", "Asma",      "Bronquitis",   "Cefalea", "Dermatitis", "Diabetes", "Eccema",
    "Faringitis",          "Gastritis", "Hipertensión", "Migraña", "Neumonía",   "Otitis",   "Rinitis",
    "Sinusitis",           "Úlcera",    "Urticaria",    "Vértigo"};
const QStringList kRaicesMedicamento{"Ácido acetilsalicílico",
                                     "Amoxicilina",
                                     "Atorvastatina",
                                     "Azitromicina",
                                     "Budesonida",
                                     "Cetirizina",
                                     "Diazepam",
                                     "Enalapril",
                                     "Ibuprofeno",
                                     "Loratadina",
                                     "Metformina",
                                     "Naproxeno",
                                     "Omeprazol",
                                     "Paracetamol",
                                     "Salbutamol",
                                     "Simvastatina",
                                     "Tramadol",
                                     "Ñora extracto"};
const QStringList kCalificativos{"aguda",      "crónica",    "leve",  "grave",  "infantil",   "del adulto",
                                 "recurrente", "estacional", "forte", "retard", "pediátrico", "genérico"};

QString nombreCatalogo(const QStringList &raices, int i)
{
    // With 18 roots, i = 20 gives root 2, qualifier (20 / 18) % 12 = 1 and number 20: "Bronquitis
    // crónica 20"; the number makes each name unique.
    return raices.at(i % raices.size()) + QChar(' ') + kCalificativos.at((i / raices.size()) % kCalificativos.size())
           + QStringLiteral(" %1").arg(i);
}

// An appointment of a generated patient on a day.
void cita(RecordSet &r, int pacientes, const QDate &dia)
{
    // A random generated patient, written as "apellidos, nombre".
    const int p = azar(pacientes);
    exigir(r.SetField("FCita", formats::fecha(dia)));
    exigir(r.SetField("Paciente", apellidos(p) + QStringLiteral(", ") + nombre(p)));
    exigir(r.SetField("Contacto", uno(kNombres)));
    exigir(r.SetField("Telefono", QStringLiteral("9%1").arg(10000000 + azar(89999999))));
    exigir(r.SetField("Observaciones", texto(0, 120)));
}

void llenar(RecordSet &rs, int filas, const std::function<void(RecordSet &, int)> &fila)
{
    // Each row is added, filled by `fila` with its index, and stored; a row that does not store
    // stops the program.
    for (int i = 0; i < filas; ++i) {
        exigir(rs.AddNew());
        fila(rs, i);
        if (!rs.Update())
            qFatal("No se puede generar la fila %d", i);
    }
}

bool generar(const QString &ruta, int pacientes)
{
    DbStatus st;
    // A database that cannot be created is reported on stderr and gives false, so baseDatos stops
    // the program.
    Database db = Database::create(ruta, kClave, schema::tablasPrincipales(), st);
    if (!st) {
        std::fprintf(stderr, "%s\n", qPrintable(st.message));
        return false;
    }
    std::fprintf(stderr, "Generando %d pacientes en %s ...\n", pacientes, qPrintable(ruta));
    // Every insert of every table runs in this one transaction, committed at the end.
    Transaction t(db);
    auto rs = RecordSet::open(db, "TblPacientes", st);
    llenar(*rs, pacientes, rellenarPaciente);
    rs = RecordSet::open(db, "TblAgenda", st);
    // Old appointments, half as many as patients, on random days of the 1,125 from 01/01/2009.
    llenar(*rs, citasAntiguas(pacientes), [pacientes](RecordSet &r, int) {
        cita(r, pacientes, QDate(2009, 1, 1).addDays(azar(1125))); // up to 29/01/2012
    });
    // Then a full March 2012: i / kCitasPorDia is the day offset, so each of the kDiasMesLleno
    // days gets kCitasPorDia appointments.
    llenar(*rs, kDiasMesLleno * kCitasPorDia,
           [pacientes](RecordSet &r, int i) { cita(r, pacientes, QDate(2012, 3, 1 + i / kCitasPorDia)); });
    rs = RecordSet::open(db, "TblEnfermedades", st);
    llenar(*rs, kEnfermedades, [](RecordSet &r, int i) {
        const QStringList &f = schema::TblEnfermedades().fields;
        // Starts at 1, so the first field is not given a random text, and Enfermedad is then
        // overwritten with its catalogue name.
        for (int c = 1; c < f.size(); ++c)
            exigir(r.SetField(f[c], texto(40, 200)));
        exigir(r.SetField("Enfermedad", nombreCatalogo(kRaicesEnfermedad, i)));
    });
    rs = RecordSet::open(db, "TblVademecum", st);
    llenar(*rs, kMedicamentos, [](RecordSet &r, int i) {
        const QStringList &f = schema::TblVademecum().fields;
        for (int c = 1; c < f.size(); ++c)
            exigir(r.SetField(f[c], texto(30, 120)));
        // The dose is 5 to 500 mg in steps of 5.
        exigir(r.SetField("Medicamento",
                          nombreCatalogo(kRaicesMedicamento, i) + QStringLiteral(" %1 mg").arg(5 * (1 + azar(100)))));
    });
    // The record set goes before the commit and the close.
    rs.reset();
    return t.commit().ok() && db.close();
}

} // namespace

QString carpeta()
{
    // NUBROVEL_BENCH_DIR, when set and not empty, replaces the cache folder.
    const QString env = qEnvironmentVariable("NUBROVEL_BENCH_DIR");
    return env.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                               + QStringLiteral("/nubrovel-bench")
                         : env;
}

QString baseDatos(int pacientes)
{
    QDir().mkpath(carpeta());
    // The version in the name changes whenever the generated data would.
    const QString ruta = carpeta() + QStringLiteral("/pacientes-v4-%1.mdb").arg(pacientes);
    // An existing file is reused as it stands; only a change of name makes it regenerate.
    if (QFileInfo::exists(ruta))
        return ruta;
    const QString temporal = ruta + QStringLiteral(".tmp");
    // A temporary file and journal left by an interrupted run are removed, so generation starts
    // with no file.
    QFile::remove(temporal + QStringLiteral("-journal")); // of an interrupted run
    QFile::remove(temporal);
    if (!generar(temporal, pacientes) || !QFile::rename(temporal, ruta))
        qFatal("No se puede generar %s", qPrintable(ruta));
    return ruta;
}

// The same list TblPacientes' TipoPaciente cycles through, patient i getting entry i modulo its
// size.
const QStringList &especialidades()
{
    return kEspecialidades;
}

QString nombre(int i)
{
    // The combination divided by 4,900 (70 × 70) picks one of the 50 first names; 12345 gives
    // index 2, "Ángel".
    return kNombres.at(combinacion(i) / int(kApellidos.size() * kApellidos.size()));
}

QString apellidos(int i)
{
    // The remainder's quotient and remainder by 70 pick the two surnames: 12345 % 4900 = 2545,
    // giving 36 and 25, "Núñez Blanco".
    const int c = combinacion(i) % int(kApellidos.size() * kApellidos.size());
    return kApellidos.at(c / kApellidos.size()) + QChar(' ') + kApellidos.at(c % kApellidos.size());
}

QString registro(int i)
{
    // Patient 0 has record number "1", so patient i's number is i + 1.
    return QString::number(i + 1);
}

int citasAntiguas(int pacientes)
{
    // Half the patients, rounded down: 20,000 patients get 10,000 old appointments.
    return pacientes / 2;
}

} // namespace generador
