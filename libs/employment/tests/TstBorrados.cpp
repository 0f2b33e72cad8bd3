#include "TstBorrados.h"
#include "Familias.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/TestMain.h"

#include <functional>

using zj::NUEVO;

using namespace prueba;

namespace {

const QString kNif = QStringLiteral("A48000001");

// Another connection deletes every row of `tabla` and stores each again as it was, under its key:
// each is then another row, with an identity of its own.
bool reCrear(const qxtest::ProgramFolder &carpeta, const QString &tabla)
{
    return ejecuta(carpeta, QStringLiteral("CREATE TABLE copia AS SELECT * FROM %1").arg(tabla))
        && ejecuta(carpeta, QStringLiteral("DELETE FROM %1").arg(tabla))
        && ejecuta(carpeta, QStringLiteral("INSERT INTO %1 SELECT * FROM copia").arg(tabla))
        && ejecuta(carpeta, QStringLiteral("DROP TABLE copia"));
}

// Insertion project 1 with an income line, as stored by the program.
bool proyectoConIngreso(ClsIL &il, const QString &b)
{
    auto p = il.Inicializa_Proyecto(kNif, "00", b, "9", "12", "IL", "I", "2004");
    if (!p || !il.Graba_Proyecto(b, NUEVO, *p) || p->QXZJ_IDPRO != 1)
        return false;
    auto i = il.Inicializa_Ingreso(kNif, "00", b, "IL", 1);
    return i && il.Graba_Ingreso(b, NUEVO, *i);
}

// A family of rows deleted one by one from a list: its table, the table of its record, the store of
// the record with its row 1, and the delete of row 1 under the row and record as read now (what the
// list read), to be made later.
struct FamiliaDeFilas {
    const char *nombre;
    QString tabla;
    QString registro;
    std::function<bool(ClsIL &, const QString &)> guarda;
    std::function<std::function<bool()>(ClsIL &, const QString &)> leida;
};

template <class R, class Graba>
bool alta(ClsIL &il, const QString &b, std::optional<R> r, Graba graba)
{
    return r && std::invoke(graba, il, b, NUEVO, *r);
}

QVector<FamiliaDeFilas> familias()
{
    const QString il_ = QStringLiteral("IL");
    const auto proyecto = [](ClsIL &il, const QString &b) {
        auto p = il.Inicializa_Proyecto(kNif, "00", b, "9", "12", "IL", "C", "2004");
        return p && il.Graba_Proyecto(b, NUEVO, *p);
    };
    const auto empresa = [](ClsIL &il, const QString &b) {
        T_clsES e = il.Recupera_ProyectoES(b, kNif, "00", "9", "12", "ES", "2004");
        return il.Graba_ProyectoES(b, NUEVO, e);
    };
    const auto solicitud = [](ClsIL &il, const QString &b) {
        return il.Graba_Proyecto80(b, il.Recupera_Proyecto80(b, kNif, "00", "9", "12", "80", "2004"));
    };
    const auto leido = [](ClsIL &il, const QString &b) { return il.Recupera_Proyecto(b, kNif, "00", "IL", 1); };
    return {
        {"ingreso", "DBQXILIN", "DBQXILPR",
         [=](ClsIL &il, const QString &b) {
             return proyecto(il, b) && alta(il, b, il.Inicializa_Ingreso(kNif, "00", b, il_, 1), &ClsIL::Graba_Ingreso);
         },
         [=](ClsIL &il, const QString &b) -> std::function<bool()> {
             const T_clsIL p = leido(il, b);
             const db::Identity i = il.Recupera_Ingreso(b, kNif, "00", il_, 1, 1).Identidad;
             return [&il, b, p, i, il_] { return il.Borrar_Ingreso(b, kNif, "00", il_, 1, 1, i, p); };
         }},
        {"gasto de tipos 1 a 4", "DBQXILGC", "DBQXILPR",
         [=](ClsIL &il, const QString &b) {
             return proyecto(il, b)
                 && alta(il, b, il.Inicializa_Gasto234(kNif, "00", b, il_, 1, 2), &ClsIL::Graba_Gasto234);
         },
         [=](ClsIL &il, const QString &b) -> std::function<bool()> {
             const T_clsIL p = leido(il, b);
             const db::Identity i = il.Recupera_Gasto234(b, kNif, "00", il_, 1, 2, 1).Identidad;
             return [&il, b, p, i, il_] { return il.Borrar_Gasto234(b, kNif, "00", il_, 1, 1, i, p); };
         }},
        {"gasto de personal", "DBQXILGP", "DBQXILPR",
         [=](ClsIL &il, const QString &b) {
             return proyecto(il, b) && alta(il, b, il.Inicializa_Gasto1(kNif, "00", b, il_, 1), &ClsIL::Graba_Gasto1);
         },
         [=](ClsIL &il, const QString &b) -> std::function<bool()> {
             const T_clsIL p = leido(il, b);
             const db::Identity i = il.Recupera_Gasto1(b, kNif, "00", il_, 1, 1).Identidad;
             return [&il, b, p, i, il_] { return il.Borrar_Gasto1(b, kNif, "00", il_, 1, 1, i, p); };
         }},
        {"contrato a la fecha", "DBQXILDC", "DBQXILPR",
         [=](ClsIL &il, const QString &b) {
             return proyecto(il, b)
                 && alta(il, b, il.Inicializa_ContratoFecha(kNif, "00", b, il_, 1), &ClsIL::Graba_ContratoFecha);
         },
         [=](ClsIL &il, const QString &b) -> std::function<bool()> {
             const T_clsIL p = leido(il, b);
             const db::Identity i = il.Recupera_ContratoFecha(b, kNif, "00", il_, 1, 1).Identidad;
             return [&il, b, p, i, il_] { return il.Borrar_ContratoFecha(b, kNif, "00", il_, 1, 1, i, p); };
         }},
        {"contrato posterior", "DBQXILCP", "DBQXILPR",
         [=](ClsIL &il, const QString &b) {
             return proyecto(il, b)
                 && alta(il, b, il.Inicializa_ContratoPosterior(kNif, "00", b, il_, 1), &ClsIL::Graba_ContratoPosterior);
         },
         [=](ClsIL &il, const QString &b) -> std::function<bool()> {
             const T_clsIL p = leido(il, b);
             const db::Identity i = il.Recupera_ContratoPosterior(b, kNif, "00", il_, 1, 1).Identidad;
             return [&il, b, p, i, il_] { return il.Borrar_ContratoPosterior(b, kNif, "00", il_, 1, 1, i, p); };
         }},
        {"socio", "DBQXESSO", "DBQXESPR",
         [=](ClsIL &il, const QString &b) {
             return empresa(il, b) && alta(il, b, il.Inicializa_SocioES(kNif, "00", b, "ES"), &ClsIL::Graba_SocioES);
         },
         [](ClsIL &il, const QString &b) -> std::function<bool()> {
             const T_clsES e = il.Recupera_ProyectoES(b, kNif, "00", "9", "12", "ES", "2004");
             const db::Identity i = il.Recupera_SocioES(b, kNif, "00", "ES", 1).Identidad;
             return [&il, b, e, i] { return il.Borrar_Socio(b, kNif, "00", "ES", 1, i, e); };
         }},
        {"contrato de la linea 80", "DBQX80DC", "DBQX80PR",
         [=](ClsIL &il, const QString &b) {
             return solicitud(il, b)
                 && alta(il, b, il.Inicializa_Contrato80(kNif, "00", b, "80"), &ClsIL::Graba_Contrato80);
         },
         [](ClsIL &il, const QString &b) -> std::function<bool()> {
             const T_cls80 a = il.Recupera_Proyecto80(b, kNif, "00", "9", "12", "80", "2004");
             const db::Identity i = il.Recupera_Contrato80(b, kNif, "00", "80", 1).Identidad;
             return [&il, b, a, i] { return il.Borrar_Contrato80(b, kNif, "00", "80", 1, i, a); };
         }},
    };
}

// What another connection does between the list's read and the delete.
enum class Otra {
    Nada,             // nothing: the row goes
    FilaReCreada,     // the row deleted and stored again under its number
    FilaBorrada,      // the row deleted
    RegistroReCreado, // the record deleted and stored again under its key, its rows left as they were
};

} // namespace

// Project 1 read by its list; another connection deletes it and stores another project 1 with an
// income line: the delete under the identity read is refused and deletes nothing of the other's.
void TstBorrados::proyectoReCreado()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    QVERIFY(proyectoConIngreso(il, b));
    const db::Identity leida = il.Recupera_Proyecto(b, kNif, "00", "IL", 1).Identidad;
    QVERIFY(leida.value > 0);
    ClsIL otra;
    QVERIFY(otra.Borrar_Proyecto(b, kNif, "00", "IL", 1, otra.Recupera_Proyecto(b, kNif, "00", "IL", 1).Identidad));
    QVERIFY(proyectoConIngreso(otra, b));
    QCOMPARE(errores.count(), 0);
    const QVector<QVariantList> antes = filas(carpeta, "SELECT * FROM DBQXILPR");

    QVERIFY(!il.Borrar_Proyecto(b, kNif, "00", "IL", 1, leida));
    QCOMPARE(errores.count(), 1);
    QCOMPARE(filas(carpeta, "SELECT * FROM DBQXILPR"), antes);
    QCOMPARE(cuenta(carpeta, "DBQXILIN"), 1);
    QCOMPARE(cuenta(carpeta, "DBQXILCO"), 0);
    // Under the identity of the project stored now, it goes with its rows.
    QVERIFY(il.Borrar_Proyecto(b, kNif, "00", "IL", 1, il.Recupera_Proyecto(b, kNif, "00", "IL", 1).Identidad));
    QCOMPARE(cuenta(carpeta, "DBQXILPR"), 0);
    QCOMPARE(cuenta(carpeta, "DBQXILIN"), 0);
    QCOMPARE(errores.count(), 1);
}

void TstBorrados::fila_data()
{
    QTest::addColumn<int>("familia");
    QTest::addColumn<int>("otra");
    const QVector<FamiliaDeFilas> f = familias();
    const std::pair<const char *, Otra> otras[] = {{"nobody touched it", Otra::Nada},
                                                   {"row re-created", Otra::FilaReCreada},
                                                   {"row deleted", Otra::FilaBorrada},
                                                   {"record re-created", Otra::RegistroReCreado}};
    for (int i = 0; i < f.size(); ++i)
        for (const auto &[nombre, que] : otras)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(f.at(i).nombre), QLatin1String(nombre))))
                << i << int(que);
}

// Row 1 of a record read by the list of the record's rows; another connection changes what is
// stored; then the row's delete under what the list read: it goes only while the row and its
// record are those very rows, else nothing is deleted (the delete fails, told once).
void TstBorrados::fila()
{
    QFETCH(int, familia);
    QFETCH(int, otra);
    const FamiliaDeFilas f = familias().at(familia);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    QVERIFY(f.guarda(il, b));
    QCOMPARE(cuenta(carpeta, f.tabla), 1);
    const std::function<bool()> borrar = f.leida(il, b);
    switch (Otra(otra)) {
    case Otra::Nada:
        break;
    case Otra::FilaReCreada:
        QVERIFY(reCrear(carpeta, f.tabla));
        break;
    case Otra::FilaBorrada:
        QVERIFY(ejecuta(carpeta, QStringLiteral("DELETE FROM %1").arg(f.tabla)));
        break;
    case Otra::RegistroReCreado:
        QVERIFY(reCrear(carpeta, f.registro));
        break;
    }
    const QVector<QVariantList> antes = filas(carpeta, QStringLiteral("SELECT * FROM %1").arg(f.tabla));
    const bool borra = Otra(otra) == Otra::Nada;
    QCOMPARE(borrar(), borra);
    QCOMPARE(errores.count(), borra ? 0 : 1);
    QCOMPARE(filas(carpeta, QStringLiteral("SELECT * FROM %1").arg(f.tabla)),
             borra ? QVector<QVariantList>{} : antes);
    QCOMPARE(cuenta(carpeta, f.registro), 1);
}

QX_TEST(TstBorrados)
