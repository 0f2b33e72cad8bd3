// The assessment-criteria screens as the user works them: type A on its three pages with its
// detail dialogs and the work centres, type B, what is stored and what is told.
#include "apps/training/criteria/FrmCETR.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/criteria/FrmCri.h"
#include "apps/training/criteria/FrmCriB.h"
#include "apps/training/tests/Accion.h"
#include "apps/training/tests/Criterios.h"
#include "libs/common/Textos.h"
#include "libs/training/ClsKWVA.h"
#include "libs/training/ClsKWVB.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>
#include "platform/testsupport/TestMain.h"
#include <QPointer>

using ModUtil::Carga_Texto;
using namespace kwtest;
using kw04::FrmCri;
using kw04::FrmCriB;

namespace {

// Runs `accion` on the modal dialog that opens next, with a user's hands on it.
void En_Dialogo(std::function<void(QDialog *, qxtest::Usuario &)> accion)
{
    qxtest::EnDialogo([accion](QWidget *w) {
        auto *d = qobject_cast<QDialog *>(w);
        QVERIFY2(d, "no dialog opened");
        qxtest::Usuario u(d);
        accion(d, u);
    });
}

void Escribir_Lineas(QWidget *ventana, const QString &nombre, const QString &texto)
{
    qxtest::Usuario(ventana).escribir(nombre, texto);
}

// Chooses the item of that index of a drop-down list, by its text, as a person does.
void Elegir(const qxtest::Usuario &u, QComboBox *c, int i)
{
    QVERIFY(c);
    u.elegir(c->objectName(), c->itemText(i));
}

// A type-A record with every best answer and every text.
T_clsValA Mejor_A(const ModVarCon &s)
{
    T_clsValA v = ClsKWVA().Inicializa_Valoracion(s.nif(), s.discrimi(), s.gtAccion.QXACNRO);
    v.QXVA01 = 1;
    v.QXVA02 = 1;
    v.QXVA04 = 3;
    v.QXVA05USO = 1;
    v.QXVA05NOV = true;
    v.QXVA05DES = QStringLiteral("Aula virtual");
    v.QXVA06DUR = 701;
    for (bool *b : {&v.QXVA06IDE, &v.QXVA06MOD, &v.QXVA07GV, &v.QXVA07AY, &v.QXVA07AS, &v.QXVA07OD, &v.QXVA07EI,
                    &v.QXVA07DIS, &v.QXVA08SEG, &v.QXVA08DIF, &v.QXVA08SEL, &v.QXVA08ENC, &v.QXVA08VAL,
                    &v.QXVA10EUS, &v.QXVA11MOD})
        *b = true;
    for (QString *t : {&v.QXVA01DESPR, &v.QXVA01COL, &v.QXVA01EVA, &v.QXVA01ENT, &v.QXVA02REF, &v.QXVA02RES,
                       &v.QXVA04CAR, &v.QXVA05TEM, &v.QXVA06MCC, &v.QXVA075RES, &v.QXVA07RES, &v.QXVA08RES,
                       &v.QXVA08RDI, &v.QXVA08RSE, &v.QXVA08REN, &v.QXVA08RVA, &v.QXVA10TEM, &v.QXVA10MAT,
                       &v.QXVA11TEM})
        *t = QStringLiteral("Texto");
    for (QString *t : {&v.QXVA07TPGV, &v.QXVA07NEGV, &v.QXVA07DPGV, &v.QXVA07PCGV, &v.QXVA07T1GV, &v.QXVA07TPAY,
                       &v.QXVA07NEAY, &v.QXVA07DPAY, &v.QXVA07PCAY, &v.QXVA07T1AY, &v.QXVA07TPAS, &v.QXVA07NEAS,
                       &v.QXVA07DPAS, &v.QXVA07PCAS, &v.QXVA07T1AS, &v.QXVA07TPOD, &v.QXVA07NEOD, &v.QXVA07DPOD,
                       &v.QXVA07PCOD, &v.QXVA07T1OD})
        *t = QStringLiteral("Dato");
    v.QXVA01AEJ = QStringLiteral("2002");
    v.QXVA05DUR = 20;
    v.QXVA10DUR = 10;
    v.QXVA11DUR = 4;
    return v;
}

const QString kCentro = QStringLiteral(
    "INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTNRO, QXCTNREN, QXCTRAZSOC) VALUES (' 12345674', 'ZZ', 1, %1, 'TALLER');");

// A new work centre typed into the centres dialog.
void Centro(const qxtest::Usuario &u, const QString &nombre)
{
    u.click(QStringLiteral("Boton(4)"));
    Teclear_Centro(u, nombre);
}

} // namespace

class TstCriterios : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ModUtil::Fijar_Idioma(1); }

    void primeraVisita_data();
    void primeraVisita();
    void mejorPuntuacion();
    void validacionAbreDialogo();
    void validacionSinEleccion();
    void centrosSinFilas();
    void desmarcarCentros();
    void anteriorGuardaCero_data();
    void anteriorGuardaCero();
    void cancelarNoGuarda();
    void dialogoActividades();
    void dialogoIgualdad();
    void dialogoHoras_data();
    void dialogoHoras();
    void dialogoEntidad_data();
    void dialogoEntidad();
    void textosEnEuskera();
    void criteriosB_data();
    void criteriosB();
    void criteriosBDialogo();
    void centrosNumeracion();
    void centrosCodigos();
    void criteriosSinPoderLeer();
    void abrirSinPoderLeer_data();
    void abrirSinPoderLeer();
    void centrosCodigosSinPoderLeer();
    void criteriosAccionBorrada_data();
    void criteriosAccionBorrada();
    void criteriosBaseBloqueada();
    void centroAccionBorrada();
    void centroBorradoAccionBorrada();
    void centroBorradoPorOtraCopia();
    void centrosQuitanLaValidacion_data();
    void centrosQuitanLaValidacion();
    void escapeDejaElDialogo_data();
    void escapeDejaElDialogo();
    void escapeEnLosCentros();
    void focoTrasDialogo_data();
    void focoTrasDialogo();
    void focoEnLosCentros_data();
    void focoEnLosCentros();
};

void TstCriterios::primeraVisita_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("participantes");
    QTest::newRow("type 8: the unemployed") << 8 << "12";
    QTest::newRow("type 6: all participants") << 6 << "30";
}

void TstCriterios::primeraVisita()
{
    QFETCH(int, tipo);
    QFETCH(QString, participantes);
    Criterios c(tipo);
    FrmCri *f = c.A();
    QVERIFY(f);
    QCOMPARE(c.e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWVA WHERE QXVANRO = 1"), 1);
    QCOMPARE(c.texto(QStringLiteral("NUMPAR")), participantes);
    QCOMPARE(c.texto(QStringLiteral("NUMHOR")), QStringLiteral("450"));
    QCOMPARE(c.w<QComboBox>(QStringLiteral("Valora(0)"))->currentIndex(), -1);
    for (int i : {1, 2, 4, 5, 61, 62, 71, 76, 81, 9, 10})
        QVERIFY(!c.w(QStringLiteral("CmdDat(%1)").arg(i))->isEnabled());
    QCOMPARE(f->pagina(), 0);
}

// Every answer at its best scores 59; the screen goes on to the contact person.
void TstCriterios::mejorPuntuacion()
{
    Criterios c(8, kCentro.arg(1));
    c.k.estado().gtAccion.QXACNPD = 20;
    const T_clsValA v = Mejor_A(c.k.estado());
    FrmCri *f = c.A(&v);
    QVERIFY(f);
    QVERIFY(c.w(QStringLiteral("CmdDat(61)"))->isEnabled());
    c.siguiente(3);
    QVERIFY2(!c.k.kw->Pantalla(QStringLiteral("FrmCri")), qPrintable(c.e.textos().join(u'|')));
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmRAc")));
    QCOMPARE(c.puntos(), 59.0);
    QCOMPARE(c.k.estado().gsFormAnterior, QStringLiteral("FrmCri"));
    QCOMPARE(c.e.errores().count(), 0);
}

// A ticked box without its text: the notice, its page, and its dialog, in which the user writes
// it; then the criteria go through with their score.
void TstCriterios::validacionAbreDialogo()
{
    Criterios c(8, kCentro.arg(1));
    T_clsValA v = Mejor_A(c.k.estado());
    v.QXVA075RES.clear();
    v.QXVA08RES.clear();
    v.QXVA07EI = true;
    c.k.estado().gtAccion.QXACNPD = 20;
    FrmCri *f = c.A(&v);
    QString abierto, subtitulo;
    En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
        abierto = d->objectName();
        subtitulo = d->findChild<QWidget *>(QStringLiteral("BarraQK22"))->property("Titulo").toString();
        u.click(QStringLiteral("Boton(2)")); // empty: told, stays
        Escribir_Lineas(d, QStringLiteral("Dato(0)"), QStringLiteral("Empresas del valle"));
        u.click(QStringLiteral("Boton(2)"));
    });
    c.siguiente(3);
    QCOMPARE(abierto, QStringLiteral("FrmCVA07C"));
    QCOMPARE(subtitulo, Carga_Texto(709));
    QCOMPARE(f->pagina(), 1);
    QCOMPARE(c.e.msg().mostrados().at(0).titulo, Carga_Texto(6001));
    QCOMPARE(c.e.textos(), QStringList({Carga_Texto(5200), Carga_Texto(5200)}));
    QCOMPARE(f->valoracion().QXVA075RES, QStringLiteral("Empresas del valle"));
    QCOMPARE(c.puntos(), 0.0); // nothing stored while incomplete
    // The next incomplete criterion is on page 3.
    c.e.msg().limpiar();
    En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
        abierto = d->objectName();
        Escribir_Lineas(d, QStringLiteral("Dato(0)"), QStringLiteral("Encuesta"));
        u.click(QStringLiteral("Boton(2)"));
    });
    c.siguiente(2);
    QCOMPARE(abierto, QStringLiteral("FrmCVA08"));
    QCOMPARE(f->pagina(), 2);
    c.siguiente();
    QVERIFY(!c.k.kw->Pantalla(QStringLiteral("FrmCri")));
    QCOMPARE(c.puntos(), 59.0);
    QCOMPARE(c.memo(QStringLiteral("QXVA075RES")), QStringLiteral("Empresas del valle"));
    QCOMPARE(c.memo(QStringLiteral("QXVA08RES")), QStringLiteral("Encuesta"));
}

void TstCriterios::validacionSinEleccion()
{
    Criterios c;
    FrmCri *f = c.A();
    c.siguiente(3);
    QCOMPARE(c.e.textos(), QStringList({Carga_Texto(5086)}));
    QCOMPARE(f->pagina(), 0);
    QCOMPARE(QApplication::focusWidget(), c.w(QStringLiteral("Valora(0)")));
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmCri")));
}

// 6.1 ticked without any work centre opens the work centres.
void TstCriterios::centrosSinFilas()
{
    Criterios c;
    T_clsValA v = Mejor_A(c.k.estado());
    FrmCri *f = c.A(&v);
    QString abierto;
    En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
        abierto = d->objectName();
        u.click(QStringLiteral("Boton(1)"));
    });
    c.siguiente(3);
    QCOMPARE(abierto, QStringLiteral("FrmCETR"));
    QCOMPARE(f->pagina(), 1);
    QCOMPARE(c.e.textos(), QStringList({Carga_Texto(5200)}));
    QCOMPARE(c.puntos(), 0.0);
}

void TstCriterios::desmarcarCentros()
{
    Criterios c(8, kCentro.arg(1) + kCentro.arg(2));
    T_clsValA v = Mejor_A(c.k.estado());
    FrmCri *f = c.A(&v);
    QVERIFY(f);
    c.siguiente();
    c.e.msg().responder(clsMensaje::No);
    c.k.u.click(QStringLiteral("V61"));
    QCOMPARE(c.e.textos(), QStringList({Carga_Texto(5218)}));
    QVERIFY(c.marcado(QStringLiteral("V61")));
    QVERIFY(c.w(QStringLiteral("CmdDat(61)"))->isEnabled());
    QCOMPARE(c.e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWCT"), 2);
    c.e.msg().responder(clsMensaje::Si);
    c.k.u.click(QStringLiteral("V61"));
    QVERIFY(!c.marcado(QStringLiteral("V61")));
    QVERIFY(!c.w(QStringLiteral("CmdDat(61)"))->isEnabled());
    QCOMPARE(c.e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWCT"), 0);
    // Unticking another box clears its texts in memory.
    c.k.u.click(QStringLiteral("V62"));
    QVERIFY(f->valoracion().QXVA06MCC.isEmpty());
}

void TstCriterios::anteriorGuardaCero_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("type A criteria") << 8;
    QTest::newRow("type B criteria") << 21;
}

// << Anterior stores the criteria unscored and goes back to page 3/3: a validated action loses its
// stored mark with them, so cancelled there it is not left validated on criteria never scored.
void TstCriterios::anteriorGuardaCero()
{
    QFETCH(int, tipo);
    Criterios c(tipo);
    QVERIFY(c.e.sql("BASKW", QStringLiteral("UPDATE DBQXKWAC SET QXACVAL = '1';")));
    c.k.estado().gtAccion.QXACVAL = QStringLiteral("1");
    if (tipo == 21) {
        QVERIFY(c.B());
    } else {
        T_clsValA v = Mejor_A(c.k.estado());
        v.QXVAVAL = 40;
        v.QXVA075RES.clear();
        QVERIFY(c.A(&v));
    }
    c.k.u.click(QStringLiteral("Boton(0)"));
    Accion::Pasar();
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    QCOMPARE(c.e.valor("BASKW", tipo == 21 ? "SELECT QXVBVAL FROM DBQXKWVB" : "SELECT QXVAVAL FROM DBQXKWVA").toDouble(),
             0.0);
    QCOMPARE(c.k.estado().gtAccion.QXACVAL, QStringLiteral("0"));
    QCOMPARE(c.e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 1"), QStringLiteral("0"));
    QCOMPARE(c.e.textos(), QStringList());
    if (tipo != 21)
        QCOMPARE(c.e.valor("BASKW", "SELECT QXVA07EI FROM DBQXKWVA"), QStringLiteral("1"));
}

void TstCriterios::cancelarNoGuarda()
{
    Criterios c;
    T_clsValA v = Mejor_A(c.k.estado());
    v.QXVAVAL = 40;
    c.A(&v);
    c.k.u.click(QStringLiteral("V5"));
    c.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QCOMPARE(c.puntos(), 40.0);
    QCOMPARE(c.e.valor("BASKW", "SELECT QXVA05NOV FROM DBQXKWVA"), QStringLiteral("1"));
}

// Criterion 1's dialog: the financing entity only for a project the Department did not support,
// the year above 2000, a text of blanks taken and stored as it stands.
void TstCriterios::dialogoActividades()
{
    Criterios c;
    FrmCri *f = c.A();
    auto *lista = c.w<QComboBox>(QStringLiteral("Valora(0)"));
    Elegir(c.k.u, lista, 0);
    QVERIFY(c.w(QStringLiteral("CmdDat(1)"))->isEnabled());
    bool entidadHabilitada = true;
    En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
        entidadHabilitada = d->findChild<QWidget *>(QStringLiteral("Dato(4)"))->isEnabled();
        Escribir_Lineas(d, QStringLiteral("Dato(0)"), QStringLiteral("   "));
        Escribir_Lineas(d, QStringLiteral("Dato(1)"), QStringLiteral("Jóvenes"));
        u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("2000"));
        u.enfocar(QStringLiteral("Dato(3)"));
        u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("2003"));
        u.enfocar(QStringLiteral("Dato(3)"));
        Escribir_Lineas(d, QStringLiteral("Dato(3)"), QStringLiteral("Buena"));
        u.click(QStringLiteral("Boton(2)"));
    });
    c.k.u.click(QStringLiteral("CmdDat(1)"));
    QVERIFY(!entidadHabilitada);
    QCOMPARE(c.e.textos(), QStringList({Carga_Texto(5112)}));
    QCOMPARE(f->valoracion().QXVA01DESPR, QStringLiteral("   "));
    QCOMPARE(f->valoracion().QXVA01AEJ, QStringLiteral("2003"));
    // "Proyecto nuevo" clears the texts and disables the button.
    Elegir(c.k.u, lista, 2);
    QVERIFY(!c.w(QStringLiteral("CmdDat(1)"))->isEnabled());
    QVERIFY(f->valoracion().QXVA01DESPR.isEmpty());
    QVERIFY(f->valoracion().QXVA01AEJ.isEmpty());
}

// The equality module: the first "Aceptar" takes the explanation away, the second stores.
void TstCriterios::dialogoIgualdad()
{
    Criterios c;
    FrmCri *f = c.A();
    c.siguiente(2);
    c.k.u.click(QStringLiteral("V10"));
    bool explicacion = false, tras = true;
    En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
        auto *texto = d->findChild<QFrame *>(QStringLiteral("Texto"));
        explicacion = texto && texto->isVisible();
        Escribir_Lineas(d, QStringLiteral("Dato(0)"), QStringLiteral("Igualdad"));
        u.click(QStringLiteral("Boton(2)"));
        tras = texto->isVisible();
        u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("0"));
        u.click(QStringLiteral("Boton(2)"));
        u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("3"));
        u.click(QStringLiteral("Boton(2)"));
    });
    c.k.u.click(QStringLiteral("CmdDat(10)"));
    QVERIFY(explicacion);
    QVERIFY(!tras);
    QCOMPARE(c.e.textos(), QStringList({Carga_Texto(5032)}));
    QCOMPARE(f->valoracion().QXVA11TEM, QStringLiteral("Igualdad"));
    QCOMPARE(f->valoracion().QXVA11DUR, 3);
}

// The hours of a detail: "Cancelar" leaves with a refused "0" typed and nothing changed; an
// untouched "0" is taken by criterion 5's dialog (the screen's check asks for it later) and refused
// with 5200 on the hours box by the Basque and equality dialogs.
void TstCriterios::dialogoHoras_data()
{
    QTest::addColumn<int>("boton");       // CmdDat of the dialog
    QTest::addColumn<int>("pagina");      // the criteria page it is on
    QTest::addColumn<bool>("explicacion"); // a first "Aceptar" takes an explanation away
    QTest::addColumn<bool>("aceptaCero");
    QTest::newRow("FrmCVA05") << 5 << 0 << false << true;
    QTest::newRow("FrmCVA10") << 9 << 2 << false << false;
    QTest::newRow("FrmCVA11") << 10 << 2 << true << false;
}

void TstCriterios::dialogoHoras()
{
    QFETCH(int, boton);
    QFETCH(int, pagina);
    QFETCH(bool, explicacion);
    QFETCH(bool, aceptaCero);
    Criterios c;
    FrmCri *f = c.A();
    c.siguiente(pagina);
    if (boton == 5)
        Elegir(c.k.u, c.w<QComboBox>(QStringLiteral("Valora(4)")), 0);
    else
        c.k.u.click(boton == 9 ? QStringLiteral("V9") : QStringLiteral("V10"));
    const auto campos = [&]() -> std::pair<QString, int> {
        const T_clsValA &v = f->valoracion();
        switch (boton) {
        case 5: return {v.QXVA05TEM, v.QXVA05DUR};
        case 9: return {v.QXVA10TEM + v.QXVA10MAT, v.QXVA10DUR};
        default: return {v.QXVA11TEM, v.QXVA11DUR};
        }
    };
    const QString cmd = QStringLiteral("CmdDat(%1)").arg(boton);
    const auto textos = [&](QDialog *d, qxtest::Usuario &u) {
        if (explicacion)
            u.click(QStringLiteral("Boton(2)"));
        Escribir_Lineas(d, QStringLiteral("Dato(0)"), QStringLiteral("Temas"));
        if (boton == 9)
            Escribir_Lineas(d, QStringLiteral("Dato(2)"), QStringLiteral("Libros"));
    };
    En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
        textos(d, u);
        u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("0"));
        u.click(QStringLiteral("Boton(1)"));
    });
    c.k.u.click(cmd);
    QCOMPARE(c.e.textos(), QStringList());
    QCOMPARE(campos(), std::make_pair(QString(), 0));

    QString foco;
    En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
        textos(d, u);
        u.click(QStringLiteral("Boton(2)"));
        if (aceptaCero)
            return;
        foco = qxtest::Usuario::enfocado();
        u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("1"));
        u.click(QStringLiteral("Boton(2)"));
    });
    c.k.u.click(cmd);
    if (aceptaCero) {
        QCOMPARE(c.e.textos(), QStringList());
        QCOMPARE(campos(), std::make_pair(QStringLiteral("Temas"), 0));
    } else {
        QCOMPARE(c.e.textos(), QStringList{Carga_Texto(5200)});
        QCOMPARE(c.e.msg().ultimo().titulo, Carga_Texto(6007));
        QCOMPARE(foco, QStringLiteral("Dato(1)"));
        QCOMPARE(campos(), std::make_pair(boton == 9 ? QStringLiteral("TemasLibros") : QStringLiteral("Temas"), 1));
    }
}

void TstCriterios::dialogoEntidad_data()
{
    QTest::addColumn<bool>("tipoA");
    QTest::addColumn<int>("apartado");
    for (int i = 1; i <= 4; ++i) {
        QTest::addRow("FrmCVA07 7.%d", i) << true << i;
        QTest::addRow("FrmCVB04 4.%d", i) << false << i;
    }
}

// The body of a sub-point: its dialog shows the sub-point's caption (type A) or the criterion's
// heading (type B) and writes that sub-point's seven fields, no other sub-point's.
void TstCriterios::dialogoEntidad()
{
    QFETCH(bool, tipoA);
    QFETCH(int, apartado);
    Criterios c(tipoA ? 8 : 21);
    FrmCri *a = nullptr;
    FrmCriB *b = nullptr;
    if (tipoA) {
        a = c.A();
        c.siguiente();
    } else {
        b = c.B();
    }
    c.k.u.click(QString::fromLatin1(tipoA ? "V7%1" : "V4%1").arg(apartado));
    QString subtitulo;
    En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
        subtitulo = d->findChild<QWidget *>(QStringLiteral("BarraQK22"))->property("Titulo").toString();
        for (int i = 0; i < 7; ++i)
            Escribir_Lineas(d, QStringLiteral("Dato(%1)").arg(i), QStringLiteral("T%1").arg(i));
        u.click(QStringLiteral("Boton(2)"));
    });
    c.k.u.click(QString::fromLatin1(tipoA ? "CmdDat(7%1)" : "CmdDat(4%1)").arg(apartado));
    QCOMPARE(c.e.textos(), QStringList());
    QCOMPARE(subtitulo, Carga_Texto(tipoA ? 709 + apartado : 709));
    for (int k = 1; k <= 4; ++k) {
        QStringList escritos;
        if (tipoA) {
            for (const QString *t : kw04::ReglasCriterios::Textos_Entidad_A(a->valoracion(), k))
                escritos << *t;
        } else {
            for (const QString *t : kw04::ReglasCriterios::Textos_Entidad_B(b->valoracion(), k))
                escritos << *t;
        }
        QCOMPARE(escritos, k == apartado ? QStringList({"T0", "T1", "T2", "T3", "T4", "T5", "T6"}) : QStringList(7, QString()));
    }
}

// In Basque no caption of the criteria screens, nor of a detail dialog, is shown in Spanish.
void TstCriterios::textosEnEuskera()
{
    QFile f(QStringLiteral(":/texts/KW04.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QHash<int, QString> textos;
    for (const QByteArray &linea : f.readAll().split('\n')) {
        const int tab = linea.indexOf('\t');
        textos.insert(linea.left(tab).toInt(), QString::fromUtf8(linea.mid(tab + 1)).trimmed());
    }
    QSet<QString> castellano;
    for (auto it = textos.cbegin(); it != textos.cend(); ++it)
        if (it.key() > 10000 && it.key() < 20000 && !it.value().isEmpty()
            && textos.value(it.key() + 10000) != it.value())
            castellano << it.value();
    const auto mirar = [&castellano](QWidget *w, const QString &donde) {
        QStringList vistos;
        for (auto *l : w->findChildren<QLabel *>())
            vistos << l->text();
        for (auto *b : w->findChildren<QAbstractButton *>())
            vistos << b->text();
        for (auto *c : w->findChildren<QComboBox *>())
            for (int i = 0; i < c->count(); ++i)
                vistos << c->itemText(i);
        for (const QString &t : vistos)
            QVERIFY2(!castellano.contains(t.trimmed()), qPrintable(donde + QStringLiteral(": ") + t));
    };
    {
        Criterios c;
        c.k.sesion.ajustes.fijarLetra(QStringLiteral("E"));
        ModUtil::Fijar_Idioma(c.k.sesion.ajustes.idioma);
        FrmCri *a = c.A();
        QCOMPARE(a->findChild<BarraQK2 *>()->Titulo(), textos.value(20651));
        mirar(a, QStringLiteral("FrmCri"));
        c.siguiente(2);
        c.k.u.click(QStringLiteral("V10"));
        En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
            mirar(d, QStringLiteral("FrmCVA11"));
            u.click(QStringLiteral("Boton(1)"));
        });
        c.k.u.click(QStringLiteral("CmdDat(10)"));
    }
    {
        Criterios c(21);
        c.k.sesion.ajustes.fijarLetra(QStringLiteral("E"));
        ModUtil::Fijar_Idioma(c.k.sesion.ajustes.idioma);
        FrmCriB *b = c.B();
        mirar(b, QStringLiteral("FrmCriB"));
        c.k.u.click(QStringLiteral("V41"));
        En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
            mirar(d, QStringLiteral("FrmCVB04"));
            u.click(QStringLiteral("Boton(1)"));
        });
        c.k.u.click(QStringLiteral("CmdDat(41)"));
    }
}

void TstCriterios::criteriosB_data()
{
    QTest::addColumn<bool>("todo");
    QTest::addColumn<int>("perfil");
    QTest::addColumn<int>("puntos");
    QTest::newRow("everything, 10-point profile") << true << 5 << 50;
    QTest::newRow("only 672") << false << 3 << 5;
    QTest::newRow("no profile") << false << -1 << -1;
}

void TstCriterios::criteriosB()
{
    QFETCH(bool, todo);
    QFETCH(int, perfil);
    QFETCH(int, puntos);
    Criterios c(21);
    ModVarCon &s = c.k.estado();
    if (todo) {
        T_clsValB v = ClsKWVB().Inicializa_Valoracion(s.nif(), s.discrimi(), 1);
        for (bool *b : {&v.QXVB01, &v.QXVB02EAC, &v.QXVB02EAM, &v.QXVB04GV, &v.QXVB04AY, &v.QXVB04AS, &v.QXVB04OD,
                        &v.QXVB04EI, &v.QXVB04DIS})
            *b = true;
        for (QString *t : {&v.QXVB01ACT, &v.QXVB02CON, &v.QXVB02INC, &v.QXVB02VCC, &v.QXVB02PRC, &v.QXVB02MET,
                           &v.QXVB02INM, &v.QXVB02VCM, &v.QXVB02PRM, &v.QXVB04CRES, &v.QXVB04RES, &v.QXVB04TPGV,
                           &v.QXVB04NEGV, &v.QXVB04DPGV, &v.QXVB04PCGV, &v.QXVB04T1GV, &v.QXVB04TPAY, &v.QXVB04NEAY,
                           &v.QXVB04DPAY, &v.QXVB04PCAY, &v.QXVB04T1AY, &v.QXVB04TPAS, &v.QXVB04NEAS, &v.QXVB04DPAS,
                           &v.QXVB04PCAS, &v.QXVB04T1AS, &v.QXVB04TPOD, &v.QXVB04NEOD, &v.QXVB04DPOD, &v.QXVB04PCOD,
                           &v.QXVB04T1OD})
            *t = QStringLiteral("Texto");
        ClsKWVB().Graba_Valoracion(s.baseKW(), Modo_Grabar::Modificar, v);
    }
    FrmCriB *f = c.B();
    QVERIFY(f);
    if (perfil >= 0)
        Elegir(c.k.u, c.w<QComboBox>(QStringLiteral("Valora(0)")), perfil);
    c.siguiente();
    if (puntos < 0) {
        QCOMPARE(c.e.msg().mostrados().at(0).titulo, Carga_Texto(6001));
        QCOMPARE(c.e.textos(), QStringList({Carga_Texto(5200)}));
        QCOMPARE(QApplication::focusWidget(), c.w(QStringLiteral("Valora(0)")));
        QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmCriB")));
        return;
    }
    QVERIFY2(c.k.kw->Pantalla(QStringLiteral("FrmRAc")), qPrintable(c.e.textos().join(u'|')));
    QCOMPARE(c.e.cuenta("BASKW", "SELECT QXVBVAL FROM DBQXKWVB"), puntos);
    QCOMPARE(c.e.cuenta("BASKW", "SELECT QXVB03PER FROM DBQXKWVB"), perfil + 1);
}

// Criterion 21 with its third text missing opens its dialog on that box; unticking 45 clears only
// its own text.
void TstCriterios::criteriosBDialogo()
{
    Criterios c(21);
    FrmCriB *f = c.B();
    Elegir(c.k.u, c.w<QComboBox>(QStringLiteral("Valora(0)")), 2);
    c.k.u.click(QStringLiteral("V21"));
    QString etiqueta, foco;
    En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
        etiqueta = d->findChild<QLabel *>(QStringLiteral("Etiqueta(0)"))->text();
        foco = d->focusWidget() ? d->focusWidget()->objectName() : QString();
        for (int i = 0; i < 4; ++i)
            Escribir_Lineas(d, QStringLiteral("Dato(%1)").arg(i), QStringLiteral("T%1").arg(i));
        u.click(QStringLiteral("Boton(2)"));
    });
    c.siguiente();
    QCOMPARE(etiqueta, Carga_Texto(2051));
    QCOMPARE(foco, QStringLiteral("Dato(0)"));
    QCOMPARE(f->valoracion().QXVB02VCC, QStringLiteral("T2"));
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmCriB")));
    c.siguiente();
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmRAc")));
    QCOMPARE(c.e.cuenta("BASKW", "SELECT QXVBVAL FROM DBQXKWVB"), 25);
}

// Work centres keep their numbers through deletions.
void TstCriterios::centrosNumeracion()
{
    Criterios c;
    kw04::FrmCETR d(c.k.estado(), c.k.kw);
    d.show();
    qxtest::Usuario u(&d);
    const auto nuevo = [&](const QString &nombre) {
        Centro(u, nombre);
        u.click(QStringLiteral("Boton(2)"));
    };
    const auto borrar = [&](int linea) {
        auto *g = d.findChild<GridEX *>(QStringLiteral("GridCEN"));
        u.celda(QStringLiteral("GridCEN"), g->buscarFila(9, linea), 10);
        c.e.msg().responder(clsMensaje::Si);
        u.click(QStringLiteral("Boton(6)"));
    };
    const auto lineas = [&] {
        return c.e.valor("BASKW", "SELECT group_concat(QXCTNREN, ',') FROM (SELECT QXCTNREN FROM DBQXKWCT ORDER BY 1)");
    };
    nuevo(QStringLiteral("UNO"));
    nuevo(QStringLiteral("DOS"));
    nuevo(QStringLiteral("TRES"));
    QCOMPARE(lineas(), QStringLiteral("1,2,3"));
    QCOMPARE(c.e.textos(), QStringList());
    borrar(2);
    nuevo(QStringLiteral("CUATRO"));
    QCOMPARE(lineas(), QStringLiteral("1,3,4"));
    borrar(4);
    nuevo(QStringLiteral("OTRO"));
    QCOMPARE(lineas(), QStringLiteral("1,3,4"));
    QCOMPARE(c.e.valor("BASKW", "SELECT QXCTPC || '|' || QXCTNPD || '|' || QXCTSERV FROM DBQXKWCT WHERE QXCTNREN = 4"),
             QStringLiteral("ANE|151|") + c.k.estado().gtAccion.QXACSERV);
    QVERIFY(d.findChild<QWidget *>(QStringLiteral("Boton(1)"))->isEnabled());
}

// The codes are checked on leaving their box; places and activity code go to their columns.
void TstCriterios::centrosCodigos()
{
    Criterios c;
    kw04::FrmCETR d(c.k.estado(), c.k.kw);
    d.show();
    qxtest::Usuario u(&d);
    u.click(QStringLiteral("Boton(4)"));
    QVERIFY(!d.findChild<QWidget *>(QStringLiteral("Boton(1)"))->isEnabled());
    u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("1234"));
    u.enfocar(QStringLiteral("Dato(3)"));
    QCOMPARE(c.e.textos(), QStringList({Carga_Texto(5216)}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Dato(2)"));
    u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("48020"));
    u.enfocar(QStringLiteral("Dato(7)"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("LblMUNICIPIO"))->text(), QStringLiteral("ARRIGORRIA"));
    u.escribir(QStringLiteral("Dato(7)"), QStringLiteral("15"));
    u.enfocar(QStringLiteral("Dato(1)"));
    QCOMPARE(c.e.textos().last(), Carga_Texto(5217));
    u.escribir(QStringLiteral("Dato(7)"), QStringLiteral("151"));
    u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("TALLER"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Descripcion"))->text(), QStringLiteral("15.1 - INDUSTRIA CÁRNICA"));
    // Missing contact person: told before the missing staff.
    c.e.msg().limpiar();
    u.escribir(QStringLiteral("Dato(3)"), QStringLiteral("943"));
    u.escribir(QStringLiteral("Dato(6)"), QStringLiteral("12"));
    u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(c.e.textos(), QStringList({Carga_Texto(5200)}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Dato(4)"));
    u.escribir(QStringLiteral("Dato(4)"), QStringLiteral("PEIO"));
    u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("25"));
    u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(c.e.valor("BASKW", "SELECT QXCTCNAE || '|' || QXCTNPD || '|' || QXCTMUN FROM DBQXKWCT"),
             QStringLiteral("12|151|48020"));
    // "Modificar" shows them back in their boxes, with the names looked up.
    u.click(QStringLiteral("Boton(5)"));
    QCOMPARE(u.texto(QStringLiteral("Dato(6)")), QStringLiteral("12"));
    QCOMPARE(u.texto(QStringLiteral("Dato(7)")), QStringLiteral("151"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("LblPROVINCIA"))->text(), QStringLiteral("VORLENA"));
}

// The criteria's check of the work centres with the training database locked, Cancelar answered:
// no "incomplete data", no centres' dialog, nothing stored; with the file free they go through.
void TstCriterios::criteriosSinPoderLeer()
{
    Criterios c(8, kCentro.arg(1));
    c.k.estado().gtAccion.QXACNPD = 20;
    const T_clsValA v = Mejor_A(c.k.estado());
    FrmCri *f = c.A(&v);
    QVERIFY(f);
    c.siguiente(2);
    Con_Base_Bloqueada(c.e, c.e.carpeta().base(QStringLiteral("BASKW")), [&] { c.siguiente(); });
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmCri")));
    QCOMPARE(f->pagina(), 2);
    QCOMPARE(c.puntos(), 0.0);
    c.e.msg().limpiar();
    c.siguiente();
    QCOMPARE(c.e.textos(), QStringList());
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmRAc")));
    QCOMPARE(c.puntos(), 59.0);
}

// A work centre's codes that cannot be read: the municipality with the general database locked,
// the activity with its table unreadable. Neither is told as wrong; the focus stays.
void TstCriterios::centrosCodigosSinPoderLeer()
{
    Criterios c;
    kw04::FrmCETR d(c.k.estado(), c.k.kw);
    d.show();
    qxtest::Usuario u(&d);
    u.click(QStringLiteral("Boton(4)"));
    u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("48020"));
    c.e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(c.e.carpeta().general());
        QVERIFY(bloqueo.ok);
        c.e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar});
        u.enfocar(QStringLiteral("Dato(3)"));
        QCOMPARE(c.e.msg().cuenta(), 1);
        QCOMPARE(c.e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Dato(2)"));
    }
    u.enfocar(QStringLiteral("Dato(3)"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("LblMUNICIPIO"))->text(), QStringLiteral("ARRIGORRIA"));
    QVERIFY(c.e.sql(QStringLiteral("BASGEN"), QStringLiteral("ALTER TABLE CNAE93_DG RENAME TO APARTE")));
    c.e.msg().limpiar();
    c.e.errores().clear();
    u.escribir(QStringLiteral("Dato(7)"), QStringLiteral("151"));
    u.enfocar(QStringLiteral("Dato(1)"));
    QCOMPARE(c.e.textos(), QStringList());
    QCOMPARE(c.e.errores().count(), 1);
    QVERIFY(c.e.errores().entries.first().text.startsWith(Textos::Texto_Comun(30, QStringLiteral("C")) + u'\r'));
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Dato(7)"));
}

void TstCriterios::criteriosAccionBorrada_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("A") << 8;
    QTest::newRow("B") << 21;
}

// The criteria of an action another program deleted meanwhile are not stored with their score:
// told, and the screen gives way to the action list.
void TstCriterios::criteriosAccionBorrada()
{
    QFETCH(int, tipo);
    Criterios c(tipo, kCentro.arg(1));
    c.k.estado().gtAccion.QXACNPD = 20;
    QString pantalla, tabla;
    if (tipo == 21) {
        QVERIFY(c.B());
        Elegir(c.k.u, c.w<QComboBox>(QStringLiteral("Valora(0)")), 2);
        pantalla = QStringLiteral("FrmCriB");
        tabla = QStringLiteral("SELECT QXVBVAL || '|' || QXVB03PER FROM DBQXKWVB");
    } else {
        const T_clsValA v = Mejor_A(c.k.estado());
        QVERIFY(c.A(&v));
        c.siguiente(2);
        pantalla = QStringLiteral("FrmCri");
        tabla = QStringLiteral("SELECT QXVAVAL FROM DBQXKWVA");
    }
    const QString antes = c.e.valor("BASKW", tabla);
    QVERIFY(c.e.sql("BASKW", QStringLiteral("DELETE FROM DBQXKWAC;")));
    c.e.msg().limpiar();
    c.siguiente();
    QCOMPARE(c.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    Accion::Pasar();
    QVERIFY(!c.k.kw->Pantalla(pantalla));
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QVERIFY(!c.k.kw->Pantalla(QStringLiteral("FrmRAc")));
    QCOMPARE(c.e.valor("BASKW", tabla), antes);
    QCOMPARE(c.e.errores().count(), 0);
}

// The type-B criteria stored with the training database locked by another program, the wait
// left with Cancelar: only the question is shown, nothing is stored and the screen keeps the
// choice; with the file free Next stores them.
void TstCriterios::criteriosBaseBloqueada()
{
    Criterios c(21);
    QVERIFY(c.B());
    Elegir(c.k.u, c.w<QComboBox>(QStringLiteral("Valora(0)")), 2);
    const QStringList antes = qxtest::Foto(c.e, QStringLiteral("BASKW"), {QStringLiteral("DBQXKWVB")});
    Con_Base_Bloqueada(c.e, c.e.carpeta().base(QStringLiteral("BASKW")), [&] { c.siguiente(); });
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmCriB")));
    QCOMPARE(qxtest::Foto(c.e, QStringLiteral("BASKW"), {QStringLiteral("DBQXKWVB")}), antes);
    QCOMPARE(c.w<QComboBox>(QStringLiteral("Valora(0)"))->currentIndex(), 2);
    c.e.msg().limpiar();
    c.siguiente();
    QVERIFY2(c.k.kw->Pantalla(QStringLiteral("FrmRAc")), qPrintable(c.e.textos().join(u'|')));
    QCOMPARE(c.e.cuenta("BASKW", "SELECT QXVB03PER FROM DBQXKWVB"), 3);
}

// A work centre of an action another program deleted meanwhile is not stored: told, and the
// boxes keep what was typed; once the dialog is left the action list shows.
void TstCriterios::centroAccionBorrada()
{
    Criterios c;
    kw04::FrmCETR d(c.k.estado(), c.k.kw);
    d.show();
    qxtest::Usuario u(&d);
    Centro(u, QStringLiteral("TALLER"));
    QVERIFY(c.e.sql("BASKW", QStringLiteral("DELETE FROM DBQXKWAC;")));
    c.e.msg().limpiar();
    u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(c.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(c.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWCT"), 0);
    QCOMPARE(u.texto(QStringLiteral("Dato(1)")), QStringLiteral("TALLER"));
    QCOMPARE(u.texto(QStringLiteral("Dato(7)")), QStringLiteral("151"));
    QVERIFY(!c.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    u.click(QStringLiteral("Boton(3)"));
    u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY(!d.isVisible());
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QCOMPARE(c.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
}

// A work centre deleted from the centres of an action another program deleted meanwhile: told,
// nothing deleted, and the dialog, with nothing typed to keep, gives way to the action list.
void TstCriterios::centroBorradoAccionBorrada()
{
    Criterios c(8, kCentro.arg(1));
    kw04::FrmCETR d(c.k.estado(), c.k.kw);
    d.show();
    qxtest::Usuario u(&d);
    u.celda(QStringLiteral("GridCEN"), 1, 10);
    QVERIFY(c.e.sql("BASKW", QStringLiteral("DELETE FROM DBQXKWAC;")));
    c.e.msg().limpiar();
    c.e.msg().responder(clsMensaje::Si);
    u.click(QStringLiteral("Boton(6)"));
    Accion::Pasar();
    QCOMPARE(c.e.textos(), (QStringList{Carga_Texto(5219), Textos::Texto_Comun(42, QStringLiteral("C"))}));
    QCOMPARE(c.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWCT"), 1);
    QVERIFY(!d.isVisible());
    QVERIFY(c.k.kw->Pantalla(QStringLiteral("FrmAccion")));
}

// A work centre opened with Modificar that another copy of the program deleted meanwhile is not
// brought back: told once, nothing stored, and the editor keeps what was typed.
void TstCriterios::centroBorradoPorOtraCopia()
{
    Criterios c(8, kCentro.arg(1) + kCentro.arg(2));
    kw04::FrmCETR d(c.k.estado(), c.k.kw);
    d.show();
    qxtest::Usuario u(&d);
    auto *g = d.findChild<GridEX *>(QStringLiteral("GridCEN"));
    u.celda(QStringLiteral("GridCEN"), g->buscarFila(9, 2), 10);
    u.click(QStringLiteral("Boton(5)"));
    Teclear_Centro(u, QStringLiteral("TALLER NUEVO"));
    const ModVarCon &s = c.k.estado();
    qxtest::Grabar_Lo_Borrado(
        c.e,
        [&] {
            return Consultas::Ejecutar(s.baseKW(), QStringLiteral("DELETE FROM DBQXKWCT WHERE QXCTNREN = 2"), {});
        },
        [&] { u.click(QStringLiteral("Boton(2)")); });
    QCOMPARE(c.e.valor("BASKW", "SELECT group_concat(QXCTNREN || '|' || QXCTRAZSOC) FROM DBQXKWCT"),
             QStringLiteral("1|TALLER"));
    QVERIFY(d.findChild<QWidget *>(QStringLiteral("FrameAM"))->isVisible());
    QCOMPARE(u.texto(QStringLiteral("Dato(1)")), QStringLiteral("TALLER NUEVO"));
    QCOMPARE(u.texto(QStringLiteral("Dato(7)")), QStringLiteral("151"));
}

void TstCriterios::centrosQuitanLaValidacion_data()
{
    QTest::addColumn<QString>("cambio"); // what the user does to the work centres
    QTest::addColumn<int>("respuesta");  // the answer to the deletion's question
    QTest::addColumn<QString>("centros"); // the centres stored after it
    QTest::addColumn<QString>("valida");  // the stored mark after it
    QTest::newRow("a centre added") << "nuevo" << 0 << "1|TALLER,2|FUNDICION" << "0";
    QTest::newRow("a centre changed") << "modificar" << 0 << "1|FUNDICION" << "0";
    QTest::newRow("a centre deleted") << "borrar" << int(clsMensaje::Si) << "" << "0";
    QTest::newRow("its deletion answered no") << "borrar" << int(clsMensaje::No) << "1|TALLER" << "1";
    QTest::newRow("6.1 unticked, its centres deleted") << "desmarcar" << int(clsMensaje::Si) << "" << "0";
    QTest::newRow("6.1 unticked, answered no") << "desmarcar" << int(clsMensaje::No) << "1|TALLER" << "1";
}

// A validated action whose work centres are changed on its criteria, in the centres dialog or by
// unticking 6.1: the change takes the stored validated mark away with it, as a change of the
// cost rows does; a change not made keeps it.
void TstCriterios::centrosQuitanLaValidacion()
{
    QFETCH(QString, cambio);
    QFETCH(int, respuesta);
    QFETCH(QString, centros);
    QFETCH(QString, valida);
    Criterios c(8, kCentro.arg(1));
    QVERIFY(c.e.sql("BASKW", QStringLiteral("UPDATE DBQXKWAC SET QXACVAL = '1';")));
    c.k.estado().gtAccion.QXACVAL = QStringLiteral("1");
    const T_clsValA v = Mejor_A(c.k.estado());
    QVERIFY(c.A(&v));
    c.siguiente();
    if (respuesta)
        c.e.msg().responder(respuesta);
    if (cambio == u"desmarcar") {
        c.k.u.click(QStringLiteral("V61"));
    } else {
        bool hecho = false;
        En_Dialogo([&](QDialog *, qxtest::Usuario &u) {
            if (cambio == u"nuevo") {
                Centro(u, QStringLiteral("fundicion"));
                u.click(QStringLiteral("Boton(2)"));
            } else {
                u.celda(QStringLiteral("GridCEN"), 1, 10);
                if (cambio == u"modificar") {
                    u.click(QStringLiteral("Boton(5)"));
                    Teclear_Centro(u, QStringLiteral("fundicion"));
                    u.click(QStringLiteral("Boton(2)"));
                } else {
                    u.click(QStringLiteral("Boton(6)"));
                }
            }
            u.click(QStringLiteral("Boton(1)"));
            hecho = true;
        });
        c.k.u.click(QStringLiteral("CmdDat(61)"));
        QVERIFY(hecho);
    }
    QCOMPARE(c.e.errores().count(), 0);
    QCOMPARE(c.e.textos(), respuesta ? QStringList{Carga_Texto(cambio == u"borrar" ? 5219 : 5218)} : QStringList());
    QCOMPARE(c.e.valor("BASKW", "SELECT ifnull(group_concat(QXCTNREN || '|' || QXCTRAZSOC), '') FROM DBQXKWCT"),
             centros);
    QCOMPARE(c.e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 1"), valida);
    QCOMPARE(c.k.estado().gtAccion.QXACVAL, valida);
}

void TstCriterios::escapeDejaElDialogo_data()
{
    QTest::addColumn<QString>("foco");
    QTest::newRow("en una caja") << QStringLiteral("Dato(0)");
    QTest::newRow("en un botón") << QStringLiteral("Boton(2)");
}

// Criterion 4's dialog left with Escape, wherever the focus stands, as with Cancelar: what was
// typed is not kept.
void TstCriterios::escapeDejaElDialogo()
{
    QFETCH(QString, foco);
    Criterios c;
    const T_clsValA v = Mejor_A(c.k.estado());
    FrmCri *f = c.A(&v);
    QPointer<QDialog> dialogo;
    En_Dialogo([&](QDialog *d, qxtest::Usuario &u) {
        dialogo = d;
        Escribir_Lineas(d, QStringLiteral("Dato(0)"), QStringLiteral("Otro texto"));
        u.enfocar(foco);
        QCOMPARE(qxtest::Usuario::enfocado(), foco);
        qxtest::Usuario::escape();
        QVERIFY(!d->isVisible());
    });
    c.k.u.click(QStringLiteral("CmdDat(4)"));
    QVERIFY(dialogo.isNull() || !dialogo->isVisible());
    QCOMPARE(f->valoracion().QXVA04CAR, QStringLiteral("Texto"));
    QCOMPARE(c.e.textos(), QStringList());
}

// In the work centres, Escape takes the editor back to the list as its Cancelar does, storing
// nothing; on the list it closes the dialog.
void TstCriterios::escapeEnLosCentros()
{
    Criterios c;
    kw04::FrmCETR d(c.k.estado(), c.k.kw);
    d.show();
    qxtest::Usuario u(&d);
    u.click(QStringLiteral("Boton(4)"));
    u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("TALLER"));
    u.escape();
    QVERIFY(d.isVisible());
    QVERIFY(d.findChild<QWidget *>(QStringLiteral("GridCEN"))->isVisible());
    QVERIFY(d.findChild<QWidget *>(QStringLiteral("Boton(1)"))->isEnabled());
    QCOMPARE(c.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWCT"), 0);
    u.escape();
    QVERIFY(!d.isVisible());
    QCOMPARE(c.e.textos(), QStringList());
}

void TstCriterios::abrirSinPoderLeer_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("A") << 8;
    QTest::newRow("B") << 21;
}

// A criteria screen opened while another program holds the training database locked, Cancelar
// answered: the stored criteria cannot be read, so the screen does not open with an empty record
// that a store would put over them; they stay as stored, and open as stored once the file is free.
void TstCriterios::abrirSinPoderLeer()
{
    QFETCH(int, tipo);
    Criterios c(tipo);
    const QString pantalla = tipo == 21 ? QStringLiteral("FrmCriB") : QStringLiteral("FrmCri");
    const QString tabla = tipo == 21 ? QStringLiteral("DBQXKWVB") : QStringLiteral("DBQXKWVA");
    if (tipo == 21) {
        QVERIFY(c.B());
        Elegir(c.k.u, c.w<QComboBox>(QStringLiteral("Valora(0)")), 2);
    } else {
        const T_clsValA v = Mejor_A(c.k.estado());
        QVERIFY(c.A(&v));
    }
    c.k.u.click(QStringLiteral("Boton(0)")); // back to page 3/3, stored with score 0
    Accion::Pasar();
    const QStringList antes = qxtest::Foto(c.e, QStringLiteral("BASKW"), {tabla, tabla + u'M'});
    QVERIFY(!antes.isEmpty());
    Con_Base_Bloqueada(c.e, c.e.carpeta().base(QStringLiteral("BASKW")),
                       [&] { QVERIFY(!c.Abrir(pantalla, QStringLiteral("FrmPN6"))); });
    QCOMPARE(c.e.errores().count(), 0);
    QCOMPARE(qxtest::Foto(c.e, QStringLiteral("BASKW"), {tabla, tabla + u'M'}), antes);
    // Opened again with the file free, it shows them, and storing them again changes nothing.
    QVERIFY(c.Abrir(pantalla, QStringLiteral("FrmPN6")));
    if (tipo == 21)
        QCOMPARE(c.w<QComboBox>(QStringLiteral("Valora(0)"))->currentIndex(), 2);
    c.k.u.click(QStringLiteral("Boton(0)"));
    Accion::Pasar();
    QCOMPARE(qxtest::Foto(c.e, QStringLiteral("BASKW"), {tabla, tabla + u'M'}), antes);
}

void TstCriterios::focoTrasDialogo_data()
{
    QTest::addColumn<QString>("abre");
    QTest::addColumn<bool>("acepta"); // its Aceptar, else Escape
    QTest::newRow("detail dialog, Aceptar") << "CmdDat(4)" << true;
    QTest::newRow("detail dialog, Escape") << "CmdDat(4)" << false;
    QTest::newRow("work centres, Escape") << "CmdDat(61)" << false;
}

// A criterion's detail dialog, or the work centres, closed: once the window is active again the
// focus is on the button that opened it.
void TstCriterios::focoTrasDialogo()
{
    QFETCH(QString, abre);
    QFETCH(bool, acepta);
    Criterios c(8, kCentro.arg(1));
    const T_clsValA v = Mejor_A(c.k.estado());
    QVERIFY(c.A(&v));
    if (abre == u"CmdDat(61)")
        c.siguiente();
    const QString foco = qxtest::Foco_Tras_Dialogo(c.k.u, abre, [&](QWidget *d) {
        if (acepta)
            qxtest::Usuario(d).click(QStringLiteral("Boton(2)"));
        else
            QCOMPARE(qxtest::Dejar(d), QString());
    });
    QCOMPARE(c.e.textos(), QStringList());
    QCOMPARE(foco, abre);
}

void TstCriterios::focoEnLosCentros_data()
{
    QTest::addColumn<int>("abre");     // Boton(4) new, Boton(5) change
    QTest::addColumn<QString>("cierre"); // "aceptar" (a centre typed), "escape" or "cancelar"
    QTest::newRow("new centre, Aceptar") << 4 << "aceptar";
    QTest::newRow("new centre, Escape") << 4 << "escape";
    QTest::newRow("new centre, Cancelar") << 4 << "cancelar";
    QTest::newRow("centre changed, Escape") << 5 << "escape";
}

// The work centres' editor closed gives the focus back to the button it was opened from, and the
// dialog stays open with its list.
void TstCriterios::focoEnLosCentros()
{
    QFETCH(int, abre);
    QFETCH(QString, cierre);
    Criterios c(8, kCentro.arg(1));
    kw04::FrmCETR d(c.k.estado(), c.k.kw);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    qxtest::Usuario u(&d);
    const QString boton = QStringLiteral("Boton(%1)").arg(abre);
    u.click(boton);
    if (cierre == u"aceptar") {
        Teclear_Centro(u, QStringLiteral("TALLER DOS"));
        u.click(QStringLiteral("Boton(2)"));
    } else if (cierre == u"cancelar") {
        u.click(QStringLiteral("Boton(3)"));
    } else {
        u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("OTRO"));
        u.escape();
    }
    QCOMPARE(c.e.textos(), QStringList());
    QVERIFY(d.isVisible());
    QVERIFY(d.findChild<QWidget *>(QStringLiteral("GridCEN"))->isVisible());
    QCOMPARE(qxtest::Usuario::enfocado(), boton);
}

QX_TEST(TstCriterios)
#include "tst_criterios.moc"
