// Nothing changes unless the user changes it: every QX04 screen that shows a stored record, opened
// on boundary values, passed through box by box without typing and stored with its own button,
// stores exactly what it read and says nothing; opened on one stored code its check refuses, it
// says so once.
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/tests/Escenario.h"
#include "libs/entity/ModIdioma.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/ui/GridEX.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;

namespace {

// A text of `n` characters in mixed case with accented capitals, "ñ" and an apostrophe.
QString Texto(int n)
{
    return Texto_Largo(n, QStringLiteral("Ñandú d'Ibáñez ÁÉÍÓÚÜ ñ "));
}

// The entity with every box of its general data at its boundary: the longest texts the boxes take
// (the registered address longer, as the register of entities may give it), codes that exist
// (a municipality with a leading zero, a foreign responsible's number), the largest staff counts,
// the first and last years of the lists; its representatives, activities and aid, the amounts
// the largest the aid box takes and the smallest, with cents.
QString Registro()
{
    QString s = QStringLiteral(
        "INSERT INTO DBQXDAGE VALUES ('A', ' 12345674', 'ZZ', %1, %2, %3, '01002', '01200', %4, %5,"
        " '+34 943 000 001', '+34 943 000 002 ext', %6, 'X1234567', %7, '48101', '48100', %8, '943000003',"
        " '943000004', '943000005', 39996, 9999, 9999, 9999, 9999, 19998, 19998, 9999, 0, 1, '2001', '2004', '2001',"
        " '2004', %9, %10, %11, %12, %13, '2100', '0418', '45', '0200051332', 1, 'A', 'A');")
                    .arg(Literal(Texto(60)), Literal(Texto(60)), Literal(Texto(80)), Literal(Texto(50)),
                         Literal(QStringLiteral("Ñandú.D'Ibáñez@Ejemplo.EUS")), Literal(Texto(50)), Literal(Texto(50)),
                         Literal(QStringLiteral("Ane.O'Brien@Ejemplo.eus")), Literal(Texto(50)))
                    .arg(Literal(Texto(50)), Literal(Texto(50)), Literal(Texto(50)), Literal(Texto(50)));
    s += QStringLiteral("INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', %1, '12345678', 'Z'),"
                        " (' 12345674', 'ZZ', %2, 'X1234567', 'l');")
             .arg(Literal(Texto(50)), Literal(QStringLiteral("Íñigo O'Connor")));
    s += QStringLiteral("INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '741', %1, 1),"
                        " (' 12345674', 'ZZ', '011', %2, 0);")
             .arg(Literal(Texto(255)), Literal(QStringLiteral("Producción d'Ñ")));
    const QList<QPair<double, const char *>> ayudas{
        {999999999.99, "2001"}, {1234567.89, "2003"}, {15227.56, "2002"}, {0.01, "2003"}};
    for (const auto &[importe, ano] : ayudas)
        s += QStringLiteral("INSERT INTO DBQXMINI VALUES (%1, '%2', %3, %4, 'A', ' 12345674', 'ZZ');")
                 .arg(Literal(Texto(75)), QLatin1String(ano), Literal(Texto(50)), QString::number(importe, 'f', 2));
    return s;
}

const QStringList kTablas{QStringLiteral("DBQXDAGE"), QStringLiteral("DBQXRELE"), QStringLiteral("DBQXCNAE"),
                          QStringLiteral("DBQXMINI"), QStringLiteral("CONFIGURA")};

// The screens that show a stored record; Banco, the bank account's boxes of the general data,
// only for a refused code.
enum class Pantalla { DatosGenerales, Representantes, Actividades, Ayudas, Idioma, Banco };

} // namespace

Q_DECLARE_METATYPE(Pantalla)

class TstIdaVuelta : public QObject {
    Q_OBJECT
private slots:
    void sinTocarNadaNadaCambia_data();
    void sinTocarNadaNadaCambia();
    void codigoRechazadoSeDiceUnaVez_data();
    void codigoRechazadoSeDiceUnaVez();

private:
    // The program in the row's language over the stored record and `sql`.
    std::unique_ptr<Escenario> abrir(const QString &sql);
    // Every row of an editor's list: Modificar, through every box, Aceptar.
    void editor(Escenario &e, const QString &lista, int columna, const QString &botones);
};

std::unique_ptr<Escenario> TstIdaVuelta::abrir(const QString &sql)
{
    QFETCH(QString, letra);
    auto e = std::make_unique<Escenario>(Registro() + sql);
    if (!e->ok)
        return nullptr;
    ModIdioma::Grabar_Idioma(ModVaCo::gtAjustes.usuario, letra == u"C" ? 1 : 2, ModVaCo::Base_General());
    Arranque::Leer_Idioma();
    e->mdi()->Mostrar_Entidades();
    return e;
}

void TstIdaVuelta::editor(Escenario &e, const QString &lista, int columna, const QString &botones)
{
    auto *grid = e.w<GridEX>(lista);
    QVERIFY(grid && grid->filas() > 0);
    for (int f = 1; f <= grid->filas() && !QTest::currentTestFailed(); ++f) {
        e.celda(lista, f, columna);
        e.click(botones + QStringLiteral("(1)"));
        qxtest::Recorrer(e.w(QStringLiteral("FrmDatos")));
        e.click(botones + QStringLiteral("(3)"));
    }
}

void TstIdaVuelta::sinTocarNadaNadaCambia_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<Pantalla>("pantalla");
    QTest::addColumn<QString>("sql"); // further statements on the stored record
    const struct {
        const char *nombre;
        Pantalla pantalla;
        const char *sql = "";
    } pantallas[] = {
        {"general data, page by page", Pantalla::DatosGenerales},
        {"legal representatives", Pantalla::Representantes},
        {"activities", Pantalla::Actividades},
        // Descriptions of several lines stored with the line breaks of another system.
        {"activities, line breaks", Pantalla::Actividades,
         "UPDATE DBQXCNAE SET DG_DESCNAE = 'LINEA1' || char(13, 10) || 'LINEA2' || char(13) || 'L3' || char(13, 10);"},
        {"de-minimis aid", Pantalla::Ayudas},
        {"language", Pantalla::Idioma}};
    for (const auto &[letra, idioma] : {qMakePair("C", "castellano"), qMakePair("E", "euskera")})
        for (const auto &p : pantallas)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(p.nombre), QLatin1String(idioma))))
                << QString::fromLatin1(letra) << p.pantalla << QString::fromLatin1(p.sql);
}

void TstIdaVuelta::sinTocarNadaNadaCambia()
{
    QFETCH(Pantalla, pantalla);
    QFETCH(QString, sql);
    const std::unique_ptr<Escenario> p = abrir(sql);
    QVERIFY(p);
    Escenario &e = *p;
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas);
    if (pantalla == Pantalla::Idioma) {
        QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
        qxtest::EnDialogo([](QWidget *d) {
            qxtest::Recorrer(d);
            qxtest::Usuario(d).click(QStringLiteral("Boton(0)"));
        });
        e.click(QStringLiteral("Barra(5)"));
    } else {
        QVERIFY(e.abrirDatos());
        switch (pantalla) {
        case Pantalla::DatosGenerales:
            for (int n = 0; n < 6; ++n) {
                e.paginaDatos(n);
                qxtest::Recorrer(e.w(QStringLiteral("FrmDatos")));
            }
            e.pestana(QStringLiteral("Docum"), 1);
            qxtest::Recorrer(e.w(QStringLiteral("FrmDatos")));
            break;
        case Pantalla::Representantes:
            editor(e, QStringLiteral("GridRele"), 3, QStringLiteral("BotRepr"));
            break;
        case Pantalla::Actividades:
            e.paginaDatos(2);
            editor(e, QStringLiteral("GridCNAE"), 3, QStringLiteral("BotCNAE"));
            break;
        case Pantalla::Ayudas:
            e.paginaDatos(4);
            editor(e, QStringLiteral("GridMINI"), 1, QStringLiteral("BotMini"));
            break;
        case Pantalla::Idioma:
        case Pantalla::Banco:
            break;
        }
        e.click(QStringLiteral("Boton(2)"));
        QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    }
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas)), QStringList{});
}

void TstIdaVuelta::codigoRechazadoSeDiceUnaVez_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<Pantalla>("pantalla");
    QTest::addColumn<int>("aviso");
    struct Caso {
        const char *nombre;
        const char *sql;
        Pantalla pantalla;
        int aviso;
    };
    const Caso casos[] = {
        {"municipality", "UPDATE DBQXDAGE SET DG_MUNSOCIAL = '99999'", Pantalla::DatosGenerales, 5034},
        {"notification municipality", "UPDATE DBQXDAGE SET DG_MUNNOTIF = '99999'", Pantalla::DatosGenerales, 5034},
        {"principal activity", "UPDATE DBQXCNAE SET DG_CODCNAE = '000' WHERE DG_CODCNAE = '741'",
         Pantalla::DatosGenerales, 5034},
        {"activity of the list's first row", "UPDATE DBQXCNAE SET DG_CODCNAE = '000' WHERE DG_CODCNAE = '011'",
         Pantalla::Actividades, 5034},
        {"activity of a later row", "UPDATE DBQXCNAE SET DG_CODCNAE = '998' WHERE DG_CODCNAE = '011'",
         Pantalla::Actividades, 5034},
        {"representative's letter", "UPDATE DBQXRELE SET DG_LETREPRE = 'T' WHERE DG_DNIREPRE = '12345678'",
         Pantalla::Representantes, 5037},
        {"aid year", "UPDATE DBQXMINI SET MI_ANIO = '2000' WHERE rowid = 1", Pantalla::Ayudas, 5005},
        {"bank account's control digits", "UPDATE DBQXDAGE SET DG_DIGC = '00'", Pantalla::Banco, 5036},
    };
    for (const auto &[letra, idioma] : {qMakePair("C", "castellano"), qMakePair("E", "euskera")})
        for (const Caso &c : casos)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.nombre), QLatin1String(idioma))))
                << QString::fromLatin1(letra) << QString::fromLatin1(c.sql) << c.pantalla << c.aviso;
}

// The general-data screen tells a refused stored code as it opens (the activity of the list's
// first row too); an activity of another row is told when the user moves to it, not again by
// Modificar; a representative's letter or an aid's year when the row is accepted; the bank
// account's control digits when the user passes through its boxes.
void TstIdaVuelta::codigoRechazadoSeDiceUnaVez()
{
    QFETCH(QString, sql);
    QFETCH(Pantalla, pantalla);
    QFETCH(int, aviso);
    const std::unique_ptr<Escenario> p = abrir(sql + u';');
    QVERIFY(p);
    Escenario &e = *p;
    QVERIFY(e.abrirDatos());
    switch (pantalla) {
    case Pantalla::Actividades:
        e.paginaDatos(2);
        for (const QString &codigo : {QStringLiteral("000"), QStringLiteral("998")}) {
            if (const int f = e.w<GridEX>(QStringLiteral("GridCNAE"))->buscarFila(3, codigo); f > 0)
                e.celda(QStringLiteral("GridCNAE"), f, 3);
        }
        e.click(QStringLiteral("BotCNAE(1)"));
        break;
    case Pantalla::Representantes:
        e.celda(QStringLiteral("GridRele"), e.w<GridEX>(QStringLiteral("GridRele"))->buscarFila(4, QStringLiteral("12345678")), 3);
        e.click(QStringLiteral("BotRepr(1)"));
        e.click(QStringLiteral("BotRepr(3)"));
        break;
    case Pantalla::Ayudas:
        e.paginaDatos(4);
        e.celda(QStringLiteral("GridMINI"), 1, 1);
        e.click(QStringLiteral("BotMini(1)"));
        e.click(QStringLiteral("BotMini(3)"));
        break;
    case Pantalla::Banco:
        e.paginaDatos(2);
        qxtest::Recorrer(e.w(QStringLiteral("FrmDatos")));
        break;
    default:
        break;
    }
    QCOMPARE(e.textos(), QStringList{Carga_Texto(aviso)});
}

QX_TEST(TstIdaVuelta)
#include "tst_idavuelta.moc"
