#include "TstTotales.h"
#include "Familias.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/TestMain.h"

#include <tuple>

using zj::NUEVO;
using zj::Modificar;

using namespace prueba;

namespace {

const QString kNif = QStringLiteral("A48000001");

// An update of named columns of one record family: 0 project, 1 social-economy, 2 line 80. A
// project's is tried on one of the modality `acci`.
struct Actualizacion {
    QString nombre;
    int familia;
    QStringList columnas;
    std::function<bool(ClsIL &, const QString &, const T_clsIL &)> proyecto;
    std::function<bool(ClsIL &, const QString &, const T_clsES &)> es;
    std::function<bool(ClsIL &, const QString &, const T_cls80 &)> l80;
    QString acci = QStringLiteral("I");
};

QVector<Actualizacion> actualizaciones()
{
    QVector<Actualizacion> a;
    const QStringList comunes{"QXZJ_IMPPRE", "QXZJ_TOTAL", "QXZJ_VALIDADO"};
    for (int tipo : {1, 2, 3, 4, 7}) {
        QStringList columnas = comunes;
        if (tipo <= 4)
            columnas.prepend(QStringLiteral("QXZJ_GASTO%1").arg(tipo));
        a << Actualizacion{QStringLiteral("Actualiza_Gasto_Proyecto %1").arg(tipo), 0, columnas,
                           [tipo](ClsIL &il, const QString &b, const T_clsIL &p) {
                               return il.Actualiza_Gasto_Proyecto(b, tipo, p);
                           },
                           {}, {}};
    }
    a << Actualizacion{"Actualiza_Ingreso_Proyecto", 0, {"QXZJ_INGENT", "QXZJ_TOTAL", "QXZJ_VALIDADO"},
                       [](ClsIL &il, const QString &b, const T_clsIL &p) { return il.Actualiza_Ingreso_Proyecto(b, p); },
                       {}, {}};
    a << Actualizacion{"Actualiza_Retribucion_Proyecto", 0, {"QXZJ_IMPPRE", "QXZJ_TOTAL"},
                       [](ClsIL &il, const QString &b, const T_clsIL &p) {
                           return il.Actualiza_Retribucion_Proyecto(b, p);
                       },
                       {}, {}, QStringLiteral("C")};
    a << Actualizacion{"Validar_Proyecto", 0, {"QXZJ_VALIDADO"},
                       [](ClsIL &il, const QString &b, const T_clsIL &p) { return il.Validar_Proyecto(b, p); }, {}, {}};
    a << Actualizacion{"Actualiza_CapitalPropio_ProyectoES", 1, {"QXZJ_FCAPITALPR", "QXZJ_VALIDADO"}, {},
                       [](ClsIL &il, const QString &b, const T_clsES &p) {
                           return il.Actualiza_CapitalPropio_ProyectoES(b, p);
                       },
                       {}};
    a << Actualizacion{"Validar_ProyectoES", 1, {"QXZJ_VALIDADO"}, {},
                       [](ClsIL &il, const QString &b, const T_clsES &p) { return il.Validar_ProyectoES(b, p); }, {}};
    a << Actualizacion{"Validar_Proyecto80", 2, {"QXZJ_VALIDADO"}, {}, {},
                       [](ClsIL &il, const QString &b, const T_cls80 &p) { return il.Validar_Proyecto80(b, p); }};
    return a;
}

// The rows stored under a record's key before its update: an expense line of each type charged
// 10, 20, 30 and 40, an income of 7, a contract at date paying 500; a partner who paid 2000 in.
void filasBajo(const qxtest::ProgramFolder &carpeta, const QVariantList &clave)
{
    if (clave.size() == 4) {
        for (int tipo = 1; tipo <= 4; ++tipo)
            QVERIFY(ejecuta(carpeta, "INSERT INTO DBQXILGC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDGASTO,"
                                     " QXZJ_TIPO, QXZJ_IMPORTE, QXZJ_IMPIMP) VALUES (?, ?, ?, ?, ?, ?, 99, ?)",
                            clave + QVariantList{tipo, QString::number(tipo), 10.0 * tipo}));
        QVERIFY(ejecuta(carpeta, "INSERT INTO DBQXILIN (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDING,"
                                 " QXZJ_IMPORTE) VALUES (?, ?, ?, ?, 1, 7)",
                        clave));
        QVERIFY(ejecuta(carpeta, "INSERT INTO DBQXILDC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDCON,"
                                 " QXZJ_RETRIBUCION) VALUES (?, ?, ?, ?, 1, 500)",
                        clave));
    } else {
        QVERIFY(ejecuta(carpeta, "INSERT INTO DBQXESSO (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDSO, QXZJ_DESEMBOL)"
                                 " VALUES (?, ?, ?, 1, 2000)",
                        clave));
    }
}

// What an update writes into a column its rows decide, over the rows of filasBajo; nothing for a
// column the update takes from the record passed.
std::optional<QVariant> derivada(const QString &columna, const T_clsIL &guardado)
{
    const bool insercion = guardado.QXZJ_ACCI == u"I";
    if (columna.startsWith(u"QXZJ_GASTO"))
        return 10.0 * columna.right(1).toInt();
    if (columna == u"QXZJ_IMPPRE")
        return insercion ? 100.0 : 500.0;
    if (columna == u"QXZJ_INGENT")
        return 7.0;
    if (columna == u"QXZJ_TOTAL")
        return insercion ? 100.0 - (7.0 + guardado.QXZJ_INGPRO) : 500.0;
    return std::nullopt;
}

std::optional<QVariant> derivada(const QString &columna, const T_clsES &)
{
    return columna == u"QXZJ_FCAPITALPR" ? std::optional<QVariant>(2000.0) : std::nullopt;
}

std::optional<QVariant> derivada(const QString &, const T_cls80 &) { return std::nullopt; }

// Stores seed 1 (of the modality `acci` for a project), the rows of filasBajo under it, runs the
// update with seed 2 under the same key, and checks each column: those it names as the rows give
// them, or from seed 2 when the rows decide nothing of them; the others as stored.
template <class R, class Op>
void compruebaActualizacion(const Familia<R> &f, const QStringList &columnas, const Op &op, const QString &acci)
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const auto &t = f.tabla();
    R guardado = lleno(t, 1);
    if constexpr (std::is_same_v<R, T_clsIL>)
        guardado.QXZJ_ACCI = acci;
    ClsIL il;
    QVERIFY(f.graba(il, base(carpeta), NUEVO, guardado));
    guardado = f.recupera(il, base(carpeta), guardado);
    filasBajo(carpeta, t.valores(guardado, t.clave));
    R nuevo = lleno(t, 2);
    mismaClave(t, nuevo, guardado);
    const R antes = nuevo;
    QVERIFY(op(il, base(carpeta), nuevo));
    QVERIFY(nuevo == antes); // the record passed in is not changed
    ClsIL otro;
    const R leido = f.recupera(otro, base(carpeta), guardado);
    for (const auto &c : t.campos) {
        const std::optional<QVariant> rows = columnas.contains(c.nombre) ? derivada(c.nombre, guardado) : std::nullopt;
        const QVariant esperado = rows ? *rows : columnas.contains(c.nombre) ? c.valor(nuevo) : c.valor(guardado);
        QVERIFY2(c.valor(leido) == esperado, qPrintable(c.nombre));
    }
    QCOMPARE(cuenta(carpeta, t.nombre), 1);
    QCOMPARE(errores.count(), 0);
}

template <class R, class Op>
void compruebaSinFila(const Familia<R> &f, const Op &op)
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const auto &t = f.tabla();
    ClsIL il;
    QVERIFY(!op(il, base(carpeta), lleno(t, 1)));
    QCOMPARE(cuenta(carpeta, t.nombre), 0);
    QCOMPARE(errores.count(), 0);
}

T_clsIL proyecto(qint32 n, const QString &discrimi = QStringLiteral("00"))
{
    T_clsIL p;
    p.QXZJ_NIF = kNif;
    p.QXZJ_DISCRIMI = discrimi;
    p.QXZJ_SUBTIPO = QStringLiteral("IL");
    p.QXZJ_IDPRO = n;
    return p;
}

T_clsGasto234 gasto(const T_clsIL &p, qint32 n, int tipo, double importe, double imputado)
{
    T_clsGasto234 g;
    g.QXZJ_NIF = p.QXZJ_NIF;
    g.QXZJ_DISCRIMI = p.QXZJ_DISCRIMI;
    g.QXZJ_SUBTIPO = p.QXZJ_SUBTIPO;
    g.QXZJ_IDPRO = p.QXZJ_IDPRO;
    g.QXZJ_IDGASTO = n;
    g.QXZJ_TIPO = QString::number(tipo);
    g.QXZJ_IMPORTE = importe;
    g.QXZJ_IMPIMP = imputado;
    return g;
}


// Participants of project 1 of the test entity: women 3 and 2, men 8.
void participantes(const qxtest::ProgramFolder &carpeta)
{
    for (const auto &[sexo, edad, part] : {std::tuple{"M", "1", 3}, std::tuple{"M", "2", 2}, std::tuple{"H", "9", 8}})
        QVERIFY(ejecuta(carpeta, "INSERT INTO DBQXILCO (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_SEXO,"
                                 " QXZJ_EDAD, QXZJ_PART) VALUES ('A48000001', '00', 'IL', 1, ?, ?, ?)",
                        {QString::fromLatin1(sexo), QString::fromLatin1(edad), part}));
}

// A project record whose columns decided by rows all hold 999, the value a screen read earlier.
T_clsIL anticuado(const QString &acci)
{
    T_clsIL p = proyecto(1);
    p.QXZJ_ACCI = acci;
    p.QXZJ_DENCOR = QStringLiteral("PROYECTO");
    p.QXZJ_NUMINS = 2;
    p.QXZJ_INGPRO = 5;
    p.QXZJ_NPAR_H = p.QXZJ_NPAR_M = 999;
    p.QXZJ_PORINS = p.QXZJ_GASTO1 = p.QXZJ_GASTO2 = p.QXZJ_GASTO3 = p.QXZJ_GASTO4 = 999;
    p.QXZJ_IMPPRE = p.QXZJ_INGENT = p.QXZJ_TOTAL = 999;
    return p;
}

// Insertion project 1 stored from that record, then its rows (filasBajo, and the participants when
// asked) stored by another copy: the record as stored, outdated.
T_clsIL bajoFilasNuevas(const qxtest::ProgramFolder &carpeta, bool conParticipantes)
{
    T_clsIL p = anticuado("I");
    if (!ClsIL().Graba_Proyecto(base(carpeta), NUEVO, p))
        return {};
    filasBajo(carpeta, {kNif, "00", "IL", 1});
    if (conParticipantes)
        participantes(carpeta);
    return p;
}

QString totales(const qxtest::ProgramFolder &carpeta, qint32 proyecto)
{
    const auto f = filas(carpeta,
                         "SELECT QXZJ_GASTO1 || '/' || QXZJ_GASTO2 || '/' || QXZJ_GASTO3 || '/' || QXZJ_GASTO4 || ' '"
                         " || QXZJ_IMPPRE || ' ' || QXZJ_INGENT || ' ' || QXZJ_TOTAL || ' ' || QXZJ_NPAR_M || '/'"
                         " || QXZJ_NPAR_H || ' ' || QXZJ_PORINS || ' ' || QXZJ_VALIDADO FROM DBQXILPR WHERE QXZJ_IDPRO = ?",
                         {proyecto});
    return f.isEmpty() ? QString() : f.first().first().toString();
}

} // namespace

void TstTotales::actualizaSoloSusColumnas_data()
{
    QTest::addColumn<int>("caso");
    const auto a = actualizaciones();
    for (int i = 0; i < a.size(); ++i)
        QTest::newRow(qPrintable(a.at(i).nombre)) << i;
}

void TstTotales::actualizaSoloSusColumnas()
{
    QFETCH(int, caso);
    const Actualizacion a = actualizaciones().at(caso);
    if (a.familia == 0)
        compruebaActualizacion(proyectos(), a.columnas, a.proyecto, a.acci);
    else if (a.familia == 1)
        compruebaActualizacion(proyectosES(), a.columnas, a.es, a.acci);
    else
        compruebaActualizacion(proyectos80(), a.columnas, a.l80, a.acci);
}

void TstTotales::sinFilaNoAnadeNada_data() { actualizaSoloSusColumnas_data(); }

void TstTotales::sinFilaNoAnadeNada()
{
    QFETCH(int, caso);
    const Actualizacion a = actualizaciones().at(caso);
    if (a.familia == 0)
        compruebaSinFila(proyectos(), a.proyecto);
    else if (a.familia == 1)
        compruebaSinFila(proyectosES(), a.es);
    else
        compruebaSinFila(proyectos80(), a.l80);
}

void TstTotales::gastosPorTipo()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    const T_clsIL p1 = proyecto(1), p2 = proyecto(2), otraEntidad = proyecto(1, "01");
    const auto grabaGasto = [&](T_clsGasto234 g) { return il.Graba_Gasto234(b, NUEVO, g); };
    QVERIFY(grabaGasto(gasto(p1, 1, 1, 100, 80)));
    QVERIFY(grabaGasto(gasto(p1, 2, 2, 10, 5)));
    QVERIFY(grabaGasto(gasto(p1, 3, 1, 50.5, 50.5)));
    QVERIFY(grabaGasto(gasto(p2, 1, 1, 999, 999)));
    QVERIFY(grabaGasto(gasto(otraEntidad, 1, 1, 999, 999)));
    // Staff-cost lines are another table and never enter these sums.
    T_clsGasto1 personal;
    personal.QXZJ_NIF = kNif;
    personal.QXZJ_DISCRIMI = "00";
    personal.QXZJ_SUBTIPO = "IL";
    personal.QXZJ_IDPRO = 1;
    personal.QXZJ_IDGASTO = 1;
    personal.QXZJ_IMPORTE = 777;
    QVERIFY(il.Graba_Gasto1(b, NUEVO, personal));

    QCOMPARE(il.Calcular_Gasto_Proyecto(b, 1, p1), std::optional<Totales>(Totales{150.5, 130.5}));
    QCOMPARE(il.Calcular_Gasto_Proyecto(b, 2, p1), std::optional<Totales>(Totales{10, 5}));
    QCOMPARE(il.Calcular_Gasto_Proyecto(b, 3, p1), std::optional<Totales>(Totales{0, 0}));
    QCOMPARE(il.Calcular_Gasto_Proyecto(b, 4, proyecto(9)), std::optional<Totales>(Totales{0, 0}));

    // The reads select the line's type too.
    QCOMPARE(il.Recupera_Gasto234(b, kNif, "00", "IL", 1, 2, 2).QXZJ_IMPORTE, 10.0);
    QVERIFY(il.Recupera_Gasto234(b, kNif, "00", "IL", 1, 1, 2) == T_clsGasto234{});
    QCOMPARE(errores.count(), 0);
}

void TstTotales::tipoDeGastoIncorrecto_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("letra");
    for (const QString &letra : {QStringLiteral("C"), QStringLiteral("E")})
        for (int tipo : {0, 5, -1})
            QTest::addRow("%s %d", qPrintable(letra), tipo) << tipo << letra;
}

// A type of expense that is none of the four is told in the user's language, naming the type.
void TstTotales::tipoDeGastoIncorrecto()
{
    QFETCH(int, tipo);
    QFETCH(QString, letra);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    ClsIL il;
    Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
    const auto sumas = il.Calcular_Gasto_Proyecto(base(carpeta), tipo, proyecto(1));
    Textos::Fijar_Idioma(1);
    QCOMPARE(sumas, std::nullopt);
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("ZJ04LIB"));
    QCOMPARE(errores.entries.first().text, Textos::Texto_Comun(155, letra).arg(tipo));
    QVERIFY(errores.entries.first().text.contains(QString::number(tipo)));
}

void TstTotales::lineaCambiaDeTipo()
{
    qxtest::ProgramFolder carpeta;
    const QString b = base(carpeta);
    ClsIL il;
    const T_clsIL p = proyecto(1);
    const auto nueva = il.Inicializa_Gasto234(kNif, "00", b, "IL", 1, 3);
    QVERIFY(nueva);
    QCOMPARE(nueva->QXZJ_TIPO, QStringLiteral("3"));
    auto linea = *nueva;
    linea.QXZJ_IMPORTE = 40;
    linea.QXZJ_IMPIMP = 30;
    QVERIFY(il.Graba_Gasto234(b, NUEVO, linea));
    linea.QXZJ_TIPO = "4";
    QVERIFY(il.Graba_Gasto234(b, Modificar, linea));
    QCOMPARE(cuenta(carpeta, "DBQXILGC"), 1);
    QCOMPARE(il.Calcular_Gasto_Proyecto(b, 3, p), std::optional<Totales>(Totales{0, 0}));
    QCOMPARE(il.Calcular_Gasto_Proyecto(b, 4, p), std::optional<Totales>(Totales{40, 30}));
    QCOMPARE(il.Recupera_Gasto234(b, kNif, "00", "IL", 1, 4, linea.QXZJ_IDGASTO).QXZJ_IMPIMP, 30.0);
}

void TstTotales::ingresos()
{
    qxtest::ProgramFolder carpeta;
    const QString b = base(carpeta);
    ClsIL il;
    QCOMPARE(il.Calcular_Ingreso_Proyecto(b, proyecto(1)), std::optional<double>(0));
    for (const auto &[p, importe] : {std::pair{proyecto(1), 100.0}, std::pair{proyecto(1), 250.75},
                                     std::pair{proyecto(2), 999.0}, std::pair{proyecto(1, "01"), 999.0}}) {
        auto linea = il.Inicializa_Ingreso(p.QXZJ_NIF, p.QXZJ_DISCRIMI, b, "IL", p.QXZJ_IDPRO);
        QVERIFY(linea);
        linea->QXZJ_ENTIDAD = "Diputación";
        linea->QXZJ_IMPORTE = importe;
        QVERIFY(il.Graba_Ingreso(b, zj::NUEVO, *linea));
        QVERIFY(il.Graba_Ingreso(b, zj::Modificar, *linea)); // a second store of the same key changes the row
    }
    QCOMPARE(cuenta(carpeta, "DBQXILIN"), 4);
    QVERIFY(carpeta.sql("BASZJ", "INSERT INTO DBQXILIN (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDING) "
                                 "VALUES ('A48000001', '00', 'IL', 1, 9)"));
    QCOMPARE(il.Calcular_Ingreso_Proyecto(b, proyecto(1)), std::optional<double>(350.75));
    // Deleting a line leaves the project's totals to the caller.
    QVERIFY(il.Borrar_Ingreso(b, kNif, "00", "IL", 1, 1, il.Recupera_Ingreso(b, kNif, "00", "IL", 1, 1).Identidad,
                              proyecto(1)));
    QCOMPARE(il.Calcular_Ingreso_Proyecto(b, proyecto(1)), std::optional<double>(250.75));
}

void TstTotales::retribucion()
{
    qxtest::ProgramFolder carpeta;
    const QString b = base(carpeta);
    ClsIL il;
    for (double pago : {1000.0, 2000.5}) {
        auto c = il.Inicializa_ContratoFecha(kNif, "00", b, "IL", 1);
        QVERIFY(c);
        c->QXZJ_SALARIO = 1;
        c->QXZJ_RETRIBUCION = pago; // stored as given, not derived from its parts
        QVERIFY(il.Graba_ContratoFecha(b, NUEVO, *c));
    }
    auto posterior = il.Inicializa_ContratoPosterior(kNif, "00", b, "IL", 1);
    posterior->QXZJ_IMPCON = 5000;
    QVERIFY(il.Graba_ContratoPosterior(b, NUEVO, *posterior));
    QCOMPARE(il.Calcular_Retribucion_Proyecto(b, proyecto(1)), std::optional<double>(3000.5));
    QCOMPARE(il.Calcular_Retribucion_Proyecto(b, proyecto(2)), std::optional<double>(0));
}

void TstTotales::capitalPropio()
{
    qxtest::ProgramFolder carpeta;
    const QString b = base(carpeta);
    ClsIL il;
    T_clsES es = il.Recupera_ProyectoES(b, kNif, "00", "9", "12", "ES", "2004");
    QCOMPARE(il.Calcular_CapitalPropio_ProyectoES(b, es), std::optional<double>(0));
    for (const auto &[subtipo, desembolso] :
         {std::pair{QString("ES"), 2000.0}, std::pair{QString("ES"), 4000.5}, std::pair{QString("EX"), 999.0}}) {
        auto socio = il.Inicializa_SocioES(kNif, "00", b, subtipo);
        QVERIFY(socio);
        socio->QXZJ_DESEMBOL = desembolso;
        QVERIFY(il.Graba_SocioES(b, NUEVO, *socio));
    }
    QCOMPARE(il.Calcular_CapitalPropio_ProyectoES(b, es), std::optional<double>(6000.5));
    QVERIFY(il.Borrar_Socio(b, kNif, "00", "ES", 2, il.Recupera_SocioES(b, kNif, "00", "ES", 2).Identidad, es));
    QCOMPARE(il.Calcular_CapitalPropio_ProyectoES(b, es), std::optional<double>(2000));
}

void TstTotales::sumaFallidaNoDaCero_data()
{
    QTest::addColumn<int>("suma");
    int i = 0;
    for (const char *n : {"Calcular_Gasto_Proyecto", "Calcular_CapitalPropio_ProyectoES", "Calcular_Ingreso_Proyecto",
                          "Calcular_Retribucion_Proyecto", "Calcular_Participantes_Proyecto"})
        QTest::newRow(n) << i++;
}

void TstTotales::sumaFallidaNoDaCero()
{
    QFETCH(int, suma);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString falta = carpeta.dir() + QStringLiteral("/Bases/NOEXISTE.sdb");
    ClsIL il;
    bool sinResultado = false;
    switch (suma) {
    case 0: sinResultado = !il.Calcular_Gasto_Proyecto(falta, 1, proyecto(1)); break;
    case 1: sinResultado = !il.Calcular_CapitalPropio_ProyectoES(falta, T_clsES{}); break;
    case 2: sinResultado = !il.Calcular_Ingreso_Proyecto(falta, proyecto(1)); break;
    case 3: sinResultado = !il.Calcular_Retribucion_Proyecto(falta, proyecto(1)); break;
    case 4: sinResultado = !il.Calcular_Participantes_Proyecto(falta, proyecto(1), "M"); break;
    }
    QVERIFY(sinResultado);
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("ZJ04LIB"));
}

void TstTotales::grabaLoQueDanSusFilas_data()
{
    QTest::addColumn<QString>("acci");
    QTest::addColumn<bool>("nuevo");
    QTest::addColumn<qint32>("numero");
    QTest::addColumn<QString>("guardados");
    // The expense lines of types 1 to 4 (10 to 40), the income of 7, the own income of 5, the
    // participants 5 and 8 and the persons to insert 2 (15 in a hundred, the fraction dropped).
    QTest::newRow("insercion") << "I" << false << 1 << "10.0/20.0/30.0/40.0 100.0 7.0 88.0 5/8 15.0 0";
    // The pay of its contracts at date; nothing else is worked out.
    QTest::newRow("contratacion") << "C" << false << 1 << "999.0/999.0/999.0/999.0 500.0 999.0 500.0 999/999 999.0 0";
    // A new project whose number another copy stored meanwhile, with its rows, takes the next
    // number: none of those rows is its own.
    QTest::newRow("insercion nueva") << "I" << true << 2 << "0.0/0.0/0.0/0.0 0.0 0.0 -5.0 0/0 0.0 0";
    QTest::newRow("contratacion nueva") << "C" << true << 2 << "999.0/999.0/999.0/999.0 0.0 999.0 0.0 999/999 999.0 0";
}

// A project stored from a record whose totals another copy's rows have outdated: the store writes
// what the rows give, the record receives it, and storing it again changes nothing.
void TstTotales::grabaLoQueDanSusFilas()
{
    QFETCH(QString, acci);
    QFETCH(bool, nuevo);
    QFETCH(qint32, numero);
    QFETCH(QString, guardados);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    T_clsIL p = anticuado(acci);
    T_clsIL primero = p; // this record stored first, or the other copy's project 1
    QVERIFY(ClsIL().Graba_Proyecto(b, NUEVO, primero));
    filasBajo(carpeta, {kNif, "00", "IL", 1});
    participantes(carpeta);
    QVERIFY(il.Graba_Proyecto(b, nuevo ? NUEVO : Modificar, p));
    QCOMPARE(p.QXZJ_IDPRO, numero);
    QCOMPARE(totales(carpeta, numero), guardados);
    QVERIFY(il.Recupera_Proyecto(b, kNif, "00", "IL", numero) == p);
    QVERIFY(il.Graba_Proyecto(b, Modificar, p));
    QCOMPARE(totales(carpeta, numero), guardados);
    // What a store would write, read without storing.
    const auto calculado = ClsIL().Calcular_Totales_Proyecto(b, anticuado(acci));
    QVERIFY(calculado);
    QCOMPARE(calculado->QXZJ_IMPPRE, acci == u"I" ? 100.0 : 500.0);
    QCOMPARE(errores.count(), 0);
}

// The flag a store is given a judgement for is judged on the record as the store completes it;
// a judgement that cannot be made stores nothing.
void TstTotales::juicioSobreElRegistroCompleto()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    T_clsIL p = bajoFilasNuevas(carpeta, false);
    T_clsIL juzgado;
    QVERIFY(il.Graba_Proyecto(b, Modificar, p, [&](const T_clsIL &q) -> std::optional<bool> {
        juzgado = q;
        return q.QXZJ_IMPPRE == 100;
    }));
    QCOMPARE(juzgado.QXZJ_TOTAL, 88.0);
    QVERIFY(p.QXZJ_VALIDADO);
    QCOMPARE(totales(carpeta, 1), QStringLiteral("10.0/20.0/30.0/40.0 100.0 7.0 88.0 0/0 0.0 1"));
    p.QXZJ_DENCOR = QStringLiteral("OTRO");
    QVERIFY(!il.Graba_Proyecto(b, Modificar, p, [](const T_clsIL &) { return std::optional<bool>(); }));
    QCOMPARE(filas(carpeta, "SELECT QXZJ_DENCOR FROM DBQXILPR").first().first().toString(), QStringLiteral("PROYECTO"));
    QCOMPARE(errores.count(), 0);
}

// After its rows changed, a stored project's columns they decide, and its flag judged on it, are
// written alone: what the record passed holds of the others is not.
void TstTotales::actualizaTotales()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    QCOMPARE(bajoFilasNuevas(carpeta, true).QXZJ_IDPRO, 1);
    T_clsIL clave = proyecto(1);
    clave.QXZJ_DENCOR = QStringLiteral("DE OTRA COPIA");
    clave.QXZJ_INGPRO = 1000;
    QVERIFY(il.Actualiza_Totales_Proyecto(b, clave));
    QCOMPARE(totales(carpeta, 1), QStringLiteral("10.0/20.0/30.0/40.0 100.0 7.0 88.0 5/8 15.0 0"));
    QCOMPARE(clave.QXZJ_DENCOR, QStringLiteral("PROYECTO"));
    QCOMPARE(clave.QXZJ_TOTAL, 88.0);
    QVERIFY(il.Actualiza_Totales_Proyecto(b, clave, [](const T_clsIL &q) { return std::optional(q.QXZJ_NPAR_H == 8); }));
    QCOMPARE(totales(carpeta, 1), QStringLiteral("10.0/20.0/30.0/40.0 100.0 7.0 88.0 5/8 15.0 1"));
    QVERIFY(clave.QXZJ_VALIDADO);
    T_clsIL sinFila = proyecto(9);
    QVERIFY(!il.Actualiza_Totales_Proyecto(b, sinFila));
    QCOMPARE(cuenta(carpeta, "DBQXILPR"), 1);
    QCOMPARE(errores.count(), 0);
}

// The company's own capital is what its stored partners paid in, whatever the record holds.
void TstTotales::capitalDeSusSocios()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    T_clsES es = il.Recupera_ProyectoES(b, kNif, "00", "9", "12", "ES", "2004");
    es.QXZJ_FCAPITALPR = 999;
    QVERIFY(il.Graba_ProyectoES(b, NUEVO, es));
    QCOMPARE(es.QXZJ_FCAPITALPR, 0.0);
    filasBajo(carpeta, {kNif, "00", "ES"});
    es.QXZJ_FCAPITALPR = 999;
    QCOMPARE(il.Calcular_Totales_ProyectoES(b, es)->QXZJ_FCAPITALPR, 2000.0);
    QVERIFY(il.Graba_ProyectoES(b, Modificar, es, [](const T_clsES &e) { return std::optional(e.QXZJ_FCAPITALPR > 0); }));
    QCOMPARE(filas(carpeta, "SELECT QXZJ_FCAPITALPR || ' ' || QXZJ_VALIDADO FROM DBQXESPR").first().first().toString(),
             QStringLiteral("2000.0 1"));
    QCOMPARE(errores.count(), 0);
}

QX_TEST(TstTotales)
