/*
 * Tests the specialty catalogue: a list of active names, a list of removed names and a default,
 * kept in the TipoPaciente and Doctor sections of the settings file. cargar reads the T and E keys
 * into a ListaEspecialidades, and guardar writes every slot back, free ones as "Vacio". The list's
 * anadir, eliminar and restaurar return an optional Rechazo that is empty when the change is
 * accepted, and a refusal leaves both lists as they were. The tests cover the file round trip,
 * quoting of names with blanks, the fifty-slot limits and which removals are protected.
 */
#include "catalogues/AlmacenEspecialidades.h"
#include "catalogues/EspecialidadesPredefinidas.h"
#include "catalogues/ListaEspecialidades.h"
#include "core/AppState.h"
#include "platform/text/TextFile.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace especialidades;

// Registers std::optional<Rechazo> as a metatype so it can be a QTest data column and be fetched
// in refusals.
Q_DECLARE_METATYPE(std::optional<Rechazo>)

namespace {

// Builds n names from the prefix and a two-digit index, for example nombres(3, "A") gives A00, A01
// and A02; the limit tests use it to fill lists to 49 or 50.
QStringList nombres(int n, const QString &prefijo)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << prefijo + QString::number(i).rightJustified(2, QChar('0'));
    return out;
}

} // namespace

class TestEspecialidades : public QObject {
    Q_OBJECT

    // Every one of the 50 keys of a list, read back from the file.
    static QStringList claves(AppState &app, QChar letra)
    {
        QStringList out;
        // The "<falta>" default makes a missing key show up plainly instead of matching any
        // written value.
        for (int i = 0; i < Maximo; ++i)
            out << app.LeerIni("TipoPaciente", clave(letra, i), "<falta>");
        return out;
    }

    static QStringList conLibres(QStringList lista)
    {
        // Free slots are expected on disk as "Vacio", so two actives compare against the two names
        // followed by "Vacio" up to Maximo entries.
        while (lista.size() < Maximo)
            lista << "Vacio";
        return lista;
    }

private slots:
    void keyNames()
    {
        // A key is the letter followed by the unpadded slot index, so slot 49 of the removed list
        // is E49.
        QCOMPARE(clave('T', 0), QString("T0"));
        QCOMPARE(clave('E', 49), QString("E49"));
    }

    void predefinedNames()
    {
        QCOMPARE(predefinidas().size(), 50);
        QCOMPARE(predefinidas().first(), QString("Alergología"));
        QCOMPARE(predefinidas().last(), QString("Otras"));
        QStringList conEspacios;
        for (const QString &n : predefinidas())
            if (n.endsWith(' '))
                conEspacios << n;
        // Five predefined names keep their trailing blanks, and the comparison is exact, so any
        // trimming would break these names.
        QCOMPARE(conEspacios, QStringList({"Análisis Clínicos   ", "Anatomía Patológica ", "Anestesia / Reanimación ",
                                           "Angiología y Cirugía Vascular   ", "Aparato Digestivo "}));
    }

    // The store on close, as a table: the settings file before opening the editor,
    // then every T and E key and the default after closing it without a change.
    void storeOnClose_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QStringList>("activas");
        QTest::addColumn<QStringList>("eliminadas");
        QTest::addColumn<QString>("predeterminada");

        // Doctor/Especialidad supplies the default, and the actives come back sorted even though
        // T0 held Pediatría.
        QTest::newRow("first start")
            << "[Doctor]\r\nEspecialidad=Pediatría\r\n[TipoPaciente]\r\nT0=Pediatría\r\nT1=Orientación\r\n"
            << QStringList{"Orientación", "Pediatría"} << QStringList{} << "Pediatría";
        // With no file both lists are empty and the default reads as "Vacio".
        QTest::newRow("no file") << "" << QStringList{} << QStringList{} << "Vacio";
        // Keys T3, T7, T20 and T49 come back as consecutive entries, and "Vacio" or empty values
        // (T8, E10) are dropped. Sorting ignores case and accents, so Ángel comes first and
        // neurología sits between Cardiología and Urología.
        QTest::newRow("gaps packed, sorted without regard to case or accents")
            << "[TipoPaciente]\r\nT3=neurología\r\nT7=Urología\r\nT8=Vacio\r\nT20=Ángel\r\nT49=Cardiología\r\n"
               "E5=Otras\r\nE9=Alergología\r\nE10=\r\n[Doctor]\r\nEspecialidad=Urología\r\n"
            << QStringList{"Ángel", "Cardiología", "neurología", "Urología"} << QStringList{"Alergología", "Otras"}
            << "Urología";
        // Duplicates survive loading in both lists; with no Doctor section the default is "Vacio".
        QTest::newRow("repeated names kept")
            << "[TipoPaciente]\r\nT0=Pediatría\r\nT1=Pediatría\r\nE0=Pediatría\r\n"
            << QStringList{"Pediatría", "Pediatría"} << QStringList{"Pediatría"} << "Vacio";
        // A quoted value keeps its trailing blanks, making it a different name from the unblanked
        // one, which sorts first.
        QTest::newRow("blanks that belong to the name")
            << "[TipoPaciente]\r\nT0=\"Análisis Clínicos   \"\r\nT1=Análisis Clínicos\r\n"
            << QStringList{"Análisis Clínicos", "Análisis Clínicos   "} << QStringList{} << "Vacio";
        // A 120-character name read from the file is kept whole; only typed names are cut, as
        // typedNameCutTo99 shows.
        QTest::newRow("long name read whole") << "[TipoPaciente]\r\nT0=" + QString(120, 'x') + "\r\n"
                                              << QStringList{QString(120, 'x')} << QStringList{} << "Vacio";
    }
    void storeOnClose()
    {
        QFETCH(QString, antes);
        QFETCH(QStringList, activas);
        QFETCH(QStringList, eliminadas);
        QFETCH(QString, predeterminada);
        testsupport::TempApp t;
        // An empty table value writes no file at all, which gives the "no file" row.
        if (!antes.isEmpty())
            QVERIFY(textfile::escribir(t.app().ArchivoIni, antes));

        const ListaEspecialidades lista = cargar(t.app());
        QCOMPARE(lista.activas(), activas);
        QCOMPARE(lista.eliminadas(), eliminadas);
        QCOMPARE(lista.predeterminada(), predeterminada);

        QVERIFY(guardar(t.app(), lista));
        QCOMPARE(claves(t.app(), 'T'), conLibres(activas));
        QCOMPARE(claves(t.app(), 'E'), conLibres(eliminadas));
        QCOMPARE(t.app().LeerIni("Doctor", "Especialidad", "<falta>"), predeterminada);

        // A second opening finds the same list.
        const ListaEspecialidades otra = cargar(t.app());
        QCOMPARE(otra.activas(), activas);
        QCOMPARE(otra.eliminadas(), eliminadas);
    }

    // The file after an editing session: what was added, removed and restored, and
    // the new default, all in place.
    void storeAfterEditing()
    {
        testsupport::TempApp t;
        // The file holds a comment line, another Doctor key and an unrelated section, so the save
        // must rewrite only the specialty keys and the default.
        QVERIFY(textfile::escribir(t.app().ArchivoIni, "; mine\r\n[Doctor]\r\nNombre=Ana\r\nEspecialidad=Pediatría\r\n"
                                                       "[TipoPaciente]\r\nT0=Pediatría\r\nT1=Orientación\r\n"
                                                       "E0=Urología\r\n[Otra]\r\nClave=1\r\n"));
        ListaEspecialidades lista = cargar(t.app());
        // A negated anadir, eliminar or restaurar means no Rechazo came back, so the change was
        // accepted.
        QVERIFY(!lista.anadir("Análisis Clínicos   "));
        QVERIFY(!lista.anadir("cardiología"));
        QVERIFY(!lista.restaurar("Urología"));
        QVERIFY(lista.elegirPredeterminada("cardiología"));
        // Pediatría can be removed only because the default moved to cardiología on the line
        // before; while it was the default the removal would be refused.
        QVERIFY(!lista.eliminar("Pediatría"));
        QVERIFY(guardar(t.app(), lista));

        // Urología is back among the actives and Pediatría is among the removed, with the actives
        // sorted without regard to case or accents.
        QCOMPARE(claves(t.app(), 'T'), conLibres({"Análisis Clínicos   ", "cardiología", "Orientación", "Urología"}));
        QCOMPARE(claves(t.app(), 'E'), conLibres({"Pediatría"}));
        QCOMPARE(t.app().LeerIni("Doctor", "Especialidad", ""), QString("cardiología"));
        const QString texto = *textfile::leer(t.app().ArchivoIni);
        // The leading comment and the other Doctor key stay where they were.
        QVERIFY(texto.startsWith("; mine\r\n[Doctor]\r\nNombre=Ana\r\n"));
        // A name with trailing blanks is written in quotes so it reads back whole.
        QVERIFY(texto.contains("T0=\"Análisis Clínicos   \"\r\n"));
        QVERIFY(texto.contains("[Otra]\r\nClave=1\r\n"));
        // Exactly 50 T and 50 E keys remain, so the save left no duplicate or stale keys.
        QCOMPARE(texto.count(QRegularExpression("\r\nT\\d+=")), 50);
        QCOMPARE(texto.count(QRegularExpression("\r\nE\\d+=")), 50);
    }

    void namesReadBackExactly()
    {
        testsupport::TempApp t;
        // A leading blank, embedded quotes, "=" and ";" and a trailing tab must all survive a save
        // and a load unchanged.
        const QStringList raros{" Delante", "\"Entre comillas\"", "Igual = signo; punto y coma", "Detrás\t"};
        ListaEspecialidades lista;
        for (const QString &n : raros)
            QVERIFY(!lista.anadir(n));
        QVERIFY(guardar(t.app(), lista));
        QCOMPARE(cargar(t.app()).activas(), lista.activas());
    }

    // The first-run choice writes single keys the same way.
    void singleKeysReadBackExactly()
    {
        testsupport::TempApp t;
        // guardarActiva writes one slot by index and guardarPredeterminada writes the default,
        // both quoting the trailing blanks as guardar does.
        QVERIFY(guardarActiva(t.app(), 0, "Análisis Clínicos   "));
        QVERIFY(guardarPredeterminada(t.app(), "Análisis Clínicos   "));
        QVERIFY(guardarActiva(t.app(), 1, "Orientación"));
        const ListaEspecialidades lista = cargar(t.app());
        QCOMPARE(lista.activas(), (QStringList{"Análisis Clínicos   ", "Orientación"}));
        QCOMPARE(lista.predeterminada(), QString("Análisis Clínicos   "));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<std::optional<Rechazo>>("rechazo");
        // An empty optional marks a row that is expected to be accepted.
        const std::optional<Rechazo> ninguno;
        QTest::newRow("add empty") << "anadir"
                                   << "" << std::optional(SinNombre);
        QTest::newRow("add blanks") << "anadir"
                                    << "   " << std::optional(SinNombre);
        // The prompt text from indicacion() counts as no name, like an empty or blank entry.
        QTest::newRow("add the prompt") << "anadir" << indicacion() << std::optional(SinNombre);
        // "Vacio" is refused because it is the text that marks a free slot.
        QTest::newRow("add Vacio") << "anadir"
                                   << "Vacio" << std::optional(NombreReservado);
        QTest::newRow("add existing") << "anadir"
                                      << "Pediatría" << std::optional(YaExiste);
        // The duplicate check is exact: "pediatría" and the unblanked "Análisis Clínicos" are
        // accepted beside their near matches, even though sorting ignores case.
        QTest::newRow("add other letter case") << "anadir"
                                               << "pediatría" << ninguno;
        QTest::newRow("add without trailing spaces") << "anadir"
                                                     << "Análisis Clínicos" << ninguno;
        // An empty name for eliminar or restaurar stands for nothing selected in the list.
        QTest::newRow("remove nothing selected") << "eliminar"
                                                 << "" << std::optional(EliminarSinSeleccion);
        QTest::newRow("remove the default") << "eliminar"
                                            << "Pediatría" << std::optional(EliminarProtegida);
        // Orientación is refused just as the default is, and with the same Rechazo.
        QTest::newRow("remove Orientación") << "eliminar"
                                            << "Orientación" << std::optional(EliminarProtegida);
        QTest::newRow("remove") << "eliminar"
                                << "Análisis Clínicos   " << ninguno;
        QTest::newRow("restore nothing selected") << "restaurar"
                                                  << "" << std::optional(RestaurarSinSeleccion);
        QTest::newRow("restore") << "restaurar"
                                 << "Urología" << ninguno;
    }
    void refusals()
    {
        QFETCH(QString, operacion);
        QFETCH(QString, nombre);
        QFETCH(std::optional<Rechazo>, rechazo);
        // Every row starts from the same list, with Pediatría as the default and Urología removed.
        ListaEspecialidades lista({"Pediatría", "Orientación", "Análisis Clínicos   "}, {"Urología"}, "Pediatría");
        const ListaEspecialidades antes = lista;
        std::optional<Rechazo> r;
        if (operacion == "anadir")
            r = lista.anadir(nombre);
        else if (operacion == "eliminar")
            r = lista.eliminar(nombre);
        else
            r = lista.restaurar(nombre);
        QCOMPARE(r, rechazo);
        // Only refused operations are checked for leaving the lists untouched.
        if (r) {
            QCOMPARE(lista.activas(), antes.activas());
            QCOMPARE(lista.eliminadas(), antes.eliminadas());
        }
    }

    void protectedRemovalHasHelp()
    {
        // Of the refusals checked, only EliminarProtegida carries help.
        QVERIFY(EliminarProtegida.ayuda);
        QVERIFY(!YaExiste.ayuda && !ListaLlena.ayuda && !EliminadasLlena.ayuda);
    }

    void fiftyActiveAtMost()
    {
        // 49 names plus one reach the limit of 50. A 51st is refused with ListaLlena, and
        // restoring R is refused with RestaurarLlena, which leaves R among the removed.
        ListaEspecialidades lista(nombres(49, "A"), {"R"}, "A00");
        QVERIFY(!lista.anadir("Fifty"));
        QCOMPARE(lista.activas().size(), 50);
        QCOMPARE(lista.anadir("Otra"), std::optional(ListaLlena));
        QCOMPARE(lista.restaurar("R"), std::optional(RestaurarLlena));
        QCOMPARE(lista.eliminadas(), QStringList{"R"});
        // Restoring a name that is active already needs no slot.
        ListaEspecialidades doble(nombres(50, "A"), {"A01"}, "A00");
        QVERIFY(!doble.restaurar("A01"));
        QCOMPARE(doble.activas().size(), 50);
        QVERIFY(doble.eliminadas().isEmpty());
    }

    void fiftyRemovedAtMost()
    {
        ListaEspecialidades lista({"A", "B", "C"}, nombres(50, "R"), "A");
        // With 50 removed names, removing B is refused and the actives stay as they were.
        QCOMPARE(lista.eliminar("B"), std::optional(EliminadasLlena));
        QCOMPARE(lista.activas(), QStringList({"A", "B", "C"}));
        // A name already among the removed needs no new slot.
        ListaEspecialidades ya({"A", "R07"}, nombres(50, "R"), "A");
        QVERIFY(!ya.eliminar("R07"));
        QCOMPARE(ya.activas(), QStringList{"A"});
        QCOMPARE(ya.eliminadas().size(), 50);
    }

    void activeAndRemovedAtOnce()
    {
        ListaEspecialidades lista({"Pediatría", "Neurología"}, {}, "Pediatría");
        // A removed name can be added again and then sits in both lists at once.
        QVERIFY(!lista.eliminar("Neurología"));
        QVERIFY(!lista.anadir("Neurología"));
        QCOMPARE(lista.activas(), QStringList({"Neurología", "Pediatría"}));
        QCOMPARE(lista.eliminadas(), QStringList{"Neurología"});
        // Removing again adds no second removed entry; restoring only empties the removed list.
        QVERIFY(!lista.eliminar("Neurología"));
        QCOMPARE(lista.eliminadas(), QStringList{"Neurología"});
        QVERIFY(!lista.anadir("Neurología"));
        QVERIFY(!lista.restaurar("Neurología"));
        QCOMPARE(lista.activas(), QStringList({"Neurología", "Pediatría"}));
        QVERIFY(lista.eliminadas().isEmpty());
    }

    // Typed names are cut to 99 characters: 99 "a" plus "bcd" is stored as 99 "a".
    void typedNameCutTo99()
    {
        ListaEspecialidades lista;
        QVERIFY(!lista.anadir(QString(99, 'a') + "bcd"));
        QCOMPARE(lista.activas(), QStringList{QString(99, 'a')});
        // The new name is cut to the same 99 characters, so it counts as a duplicate.
        QCOMPARE(lista.anadir(QString(99, 'a') + "x"), std::optional(YaExiste));
    }

    void defaultByDoubleClick()
    {
        ListaEspecialidades lista({"Pediatría", "Neurología"}, {"Urología"}, "Pediatría");
        // An empty name and a removed name cannot become the default; each call returns false and
        // the default stays Pediatría.
        QVERIFY(!lista.elegirPredeterminada(""));
        QVERIFY(!lista.elegirPredeterminada("Urología"));
        QCOMPARE(lista.predeterminada(), QString("Pediatría"));
        QVERIFY(lista.elegirPredeterminada("Neurología"));
        // The former default can now be removed, the new one cannot.
        QVERIFY(!lista.eliminar("Pediatría"));
        QCOMPARE(lista.eliminar("Neurología"), std::optional(EliminarProtegida));
    }
};

NUBROVEL_TEST(TestEspecialidades)
#include "tst_Especialidades.moc"
