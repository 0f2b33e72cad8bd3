// General-data screen: loading, pages, Terminar and Cancelar, the checks on leaving a box, the
// completeness check, the document list by classification and the three editors.
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/tests/Escenario.h"
#include "libs/entity/ModIdioma.h"
#include "libs/entity/clsDG.h"
#include "libs/common/ModUtil.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/Estilo.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/ui/GridEX.h"

#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <optional>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;

namespace {

const char *kEntidad =
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_FJE, DG_ESTADO)"
    " VALUES ('A', ' 12345674', 'ZZ', 'TALLERES ONDARRA', '', 'A', 'A');"
    // Another entity under the same number: its rows must never show.
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_FJE)"
    " VALUES ('B', ' 12345674', 'ZB', 'OTRA', 'B');"
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZB', 'DE OTRA', '11111111', 'H');";

const char *kFilas =
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'JON ARANA', '12345678', 'Z');"
    "INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '281', 'ESTRUCTURAS', 1);";

// Every box a complete entity needs, as stored before the screen opens.
const char *kCompleta =
    "UPDATE DBQXDAGE SET DG_DOMSOCIAL = 'CALLE NAGUSIA 4', DG_MUNSOCIAL = '48020', DG_CPOSSOCIAL = '48950',"
    " DG_TFNO = '944110201', DG_RESPONSA = 'ANE URIARTE', DG_DNIRESPON = '12345678', DG_DOMNOTIF = 'CALLE 2',"
    " DG_MUNNOTIF = '48031', DG_CPOSNOTIF = '48380', DG_TFNONOTIF = '946250700', DG_CEF = '2100', DG_CS = '0418',"
    " DG_DIGC = '45', DG_NCB = '0200051332' WHERE DG_DISCRIMI = 'ZZ';";

int Marca_Guardada(const Escenario &e)
{
    return e.cuenta("SELECT DG_DATOSCOR FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'");
}

// In the open municipality search: the name searched for, and the one row found taken.
void Elegir_Municipio(QWidget *dialogo, const QString &nombre)
{
    qxtest::Usuario u(dialogo);
    u.escribir(QStringLiteral("TxtMunicipio"), nombre);
    u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(u.w<GridEX>(QStringLiteral("GridMun"))->filas(), 1);
    u.click(QStringLiteral("Boton(0)"));
}

// In the open activity search: the description searched for, and the one row found taken.
void Elegir_Actividad(QWidget *dialogo, const QString &descripcion)
{
    qxtest::Usuario u(dialogo);
    u.escribir(QStringLiteral("TxtDescrip"), descripcion);
    u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(u.w<GridEX>(QStringLiteral("GridCNAE"))->filas(), 1);
    u.click(QStringLiteral("Boton(0)"));
}

// The general-data screen of the entity ZZ, which another copy deleted, left: the entity list shows
// the one entity still stored, with none current and no side bar.
void De_Vuelta_En_La_Lista(Escenario &e)
{
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QVERIFY(!e.mdi()->findChild<FrmDept *>());
    QCOMPARE(ModVaCo::gtEntidad.DG_NIF, QString());
    QCOMPARE(e.mdi()->textoEntidad(), QString());
    auto *lista = e.w<GridEX>(QStringLiteral("Entidades"));
    QVERIFY(lista && lista->isVisible());
    QCOMPARE(lista->filas(), 1);
    QCOMPARE(lista->valor(1, 3).toString(), QStringLiteral("ZB"));
}

} // namespace

class TstDatos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void abrirYCancelar();
    void cancelarConUnCodigoRechazado();
    void caminoPrincipalGuardaLasSeisPaginas();
    void grabacionFallidaConservaLoEscrito();
    void terminarConLaEntidadBorrada();
    void terminarIncompletoLlevaAlPrimerHueco_data();
    void terminarIncompletoLlevaAlPrimerHueco();
    void clicTrasResponderNo_data();
    void clicTrasResponderNo();
    void incompletoConSiGuardaSinMarcarCompleto();
    void letraDelDniSeComprueba();
    void digitosDeControlDelBanco_data();
    void digitosDeControlDelBanco();
    void plantillaSumaYRechazaLoQueNoEsNumero_data();
    void plantillaSumaYRechazaLoQueNoEsNumero();
    void codigoDeMunicipio_data();
    void codigoDeMunicipio();
    void documentosSegunLaClasificacion_data();
    void documentosSegunLaClasificacion();
    void editorDeRepresentantes();
    void editorDeActividades();
    void focoTrasElEditor_data();
    void focoTrasElEditor();
    void focoTrasDialogo_data();
    void focoTrasDialogo();
    void ayudaIncompletaSeRechaza_data();
    void ayudaIncompletaSeRechaza();
    void importeRedondeado();
    void filaDeEntidadBorrada_data();
    void filaDeEntidadBorrada();
    void entidadBorradaYOtraConSuClave_data();
    void entidadBorradaYOtraConSuClave();
    void copiarDomicilioYBuscarMunicipio();
    void copiarDomicilioConSuMunicipio_data();
    void copiarDomicilioConSuMunicipio();
    void buscarTrasUnCodigoRechazado_data();
    void buscarTrasUnCodigoRechazado();
    void completasSegunLasFilasGuardadas_data();
    void completasSegunLasFilasGuardadas();
    void representantesTrasElegirUno();

private:
    // The entity chosen in the entity list and its general-data screen opened from the side bar.
    FrmDatos *abrir(Escenario &e, const QString &fje = QStringLiteral("A"));
    // The screen of a complete entity opened on page `pagina`, with the row editor `editor`
    // opened there when one is given.
    void abrirEn(Escenario &e, int pagina, const QString &editor);
};

FrmDatos *TstDatos::abrir(Escenario &e, const QString &fje)
{
    e.sql(QStringLiteral("UPDATE DBQXDAGE SET DG_FJE = '%1' WHERE DG_DISCRIMI = 'ZZ'").arg(fje));
    return e.abrirDatos();
}

void TstDatos::abrirEn(Escenario &e, int pagina, const QString &editor)
{
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    e.paginaDatos(pagina);
    if (!editor.isEmpty())
        e.click(editor);
}

// The program's style, as the program starts with it: Enter presses the button that has the focus.
void TstDatos::initTestCase()
{
    Estilo::Instalar();
}

void TstDatos::abrirYCancelar()
{
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    FrmDatos *d = abrir(e);
    QVERIFY(d);
    QVERIFY(!e.mdi()->boton(3)->isEnabled());
    auto *lateral = e.w<FrmDept>(QStringLiteral("FrmDept"));
    QVERIFY(!lateral->barra()->isEnabled());
    // A new entity opens empty on page 1.
    QCOMPARE(e.w<QLabel>(QStringLiteral("LBLIDENTIFICA"))->text(), QStringLiteral("A -  12345674"));
    QCOMPARE(e.texto(QStringLiteral("Dato(0)")), QStringLiteral("TALLERES ONDARRA"));
    QVERIFY(e.w(QStringLiteral("Ventana(0)"))->isVisible());
    QVERIFY(!e.w(QStringLiteral("Boton(0)"))->isVisible());
    QCOMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(1)")));
    QCOMPARE(e.texto(QStringLiteral("Dato(16)")), QStringLiteral("0"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("Suma"))->text(), QStringLiteral("0"));
    QCOMPARE(e.w<QComboBox>(QStringLiteral("Año(0)"))->currentIndex(), -1);
    QCOMPARE(e.w<QGroupBox>(QStringLiteral("Ventana(0)"))->title(), Carga_Texto(452));
    QCOMPARE(e.textos(), QStringList{});
    // Page 6 has no Siguiente.
    for (int i = 0; i < 5; ++i)
        e.click(QStringLiteral("Boton(1)"));
    QVERIFY(e.w(QStringLiteral("Ventana(5)"))->isVisible());
    QVERIFY(!e.w(QStringLiteral("Boton(1)"))->isVisible());

    // Cancelar: "no" keeps everything, "yes" closes without storing.
    e.escribir(QStringLiteral("Dato(23)"), QStringLiteral("NO SE GUARDA"));
    e.msg().responder(clsMensaje::No);
    e.click(QStringLiteral("Boton(8)"));
    QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6003));
    e.msg().responder(clsMensaje::Si);
    e.click(QStringLiteral("Boton(8)"));
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QVERIFY(e.mdi()->boton(3)->isEnabled());
    QVERIFY(lateral->barra()->isEnabled() && lateral->barra2()->isEnabled());
    QCOMPARE(e.valor("SELECT DG_DGP1 FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), QString());
    QCOMPARE(ModVaCo::gtEntidad.DG_DGP1, QString());
}

// A code its check refuses keeps the focus, but Cancelar still asks and closes.
void TstDatos::cancelarConUnCodigoRechazado()
{
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    e.escribir(QStringLiteral("Dato(2)"), QStringLiteral("4802"));
    e.enfocar(QStringLiteral("Dato(6)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5033)});
    QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(2)")));
    e.msg().responder(clsMensaje::Si);
    e.click(QStringLiteral("Boton(8)"));
    QCOMPARE(e.textos(), (QStringList{Carga_Texto(5033), Carga_Texto(5053)}));
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.valor("SELECT DG_MUNSOCIAL FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), QString());
}

void TstDatos::caminoPrincipalGuardaLasSeisPaginas()
{
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    FrmDatos *d = abrir(e);
    QVERIFY(d);
    // Page 1, typed as a user does, with the checks of each box on leaving it.
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("calle nagusia, 4"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("48950"));
    e.escribir(QStringLiteral("Dato(2)"), QStringLiteral("48020"));
    e.escribir(QStringLiteral("Dato(7)"), QStringLiteral("Info@Ondarra.Example"));
    e.escribir(QStringLiteral("Dato(8)"), QStringLiteral("944110201"));
    e.enfocar(QStringLiteral("Dato(9)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.w<QLabel>(QStringLiteral("LblMUNICIPIO"))->text(), QStringLiteral("ARRIGORRIA"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("LblPROVINCIA"))->text(), QStringLiteral("VORLENA"));
    QCOMPARE(e.texto(QStringLiteral("Dato(1)")), QStringLiteral("CALLE NAGUSIA, 4"));
    QCOMPARE(e.texto(QStringLiteral("Dato(7)")), QStringLiteral("info@ondarra.example"));
    // A representative through the editor.
    e.click(QStringLiteral("BotRepr(0)"));
    QVERIFY(!e.w(QStringLiteral("Boton(2)"))->isEnabled());
    e.escribir(QStringLiteral("Dato(4)"), QStringLiteral("jon arana"));
    e.escribir(QStringLiteral("Dato(5)"), QStringLiteral("12345678"));
    e.escribir(QStringLiteral("Dato(37)"), QStringLiteral("Z"));
    e.click(QStringLiteral("BotRepr(3)"));
    QCOMPARE(e.textos(), QStringList{});
    QVERIFY(!e.w(QStringLiteral("FrameRELE"))->isVisible());
    QVERIFY(e.w(QStringLiteral("Boton(2)"))->isEnabled());
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE WHERE DG_NIF = ' 12345674' AND DG_DISCRIMI = 'ZZ'"
                      " AND DG_REPRESEN = 'JON ARANA' AND DG_DNIREPRE = '12345678' AND DG_LETREPRE = 'Z'"),
             1);
    // Page 2: the representative's data picked from the list of representatives.
    e.click(QStringLiteral("Boton(1)"));
    qxtest::EnDialogo([](QWidget *dialogo) {
        auto *grid = dialogo->findChild<GridEX *>(QStringLiteral("GridRE"));
        QCOMPARE(grid->filas(), 1); // the other entity's representative is not offered
        qxtest::Usuario(dialogo).click(QStringLiteral("Boton(0)"));
    });
    e.click(QStringLiteral("Boton(6)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(29)")), QStringLiteral("JON ARANA"));
    QCOMPARE(e.texto(QStringLiteral("Dato(38)")), QStringLiteral("Z"));
    e.click(QStringLiteral("Boton(7)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(31)")), QStringLiteral("CALLE NAGUSIA, 4"));
    e.escribir(QStringLiteral("Dato(26)"), QStringLiteral("600000000"));
    e.enfocar(QStringLiteral("Dato(32)"));
    e.enfocar(QStringLiteral("Dato(33)"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("LblMUNICIPIONOTIF"))->text(), QStringLiteral("ARRIGORRIA"));
    // Page 3: bank and a principal activity.
    e.click(QStringLiteral("Boton(1)"));
    e.escribir(QStringLiteral("Dato(10)"), QStringLiteral("2100"));
    e.escribir(QStringLiteral("Dato(11)"), QStringLiteral("0418"));
    e.escribir(QStringLiteral("Dato(12)"), QStringLiteral("45"));
    e.escribir(QStringLiteral("Dato(13)"), QStringLiteral("0200051332"));
    e.click(QStringLiteral("BotCNAE(0)"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(51)"))->text(), Carga_Texto(464));
    e.escribir(QStringLiteral("Dato(14)"), QStringLiteral("281"));
    e.enfocar(QStringLiteral("Dato(15)"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(16)"))->text(),
             QStringLiteral("28.1 - FABRICACIÓN DE ELEMENTOS METÁLICOS PARA LA CONSTRUCCIÓN"));
    qxtest::Usuario::teclear(QStringLiteral("estructuras"));
    e.click(QStringLiteral("ChkPrin"));
    e.click(QStringLiteral("BotCNAE(3)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(49)"))->text(), QStringLiteral("ESTRUCTURAS"));
    QVERIFY(e.w<QLabel>(QStringLiteral("Etiqueta(50)"))->text().startsWith(QStringLiteral("281 - 28.1 - ")));
    // Page 4: staff.
    e.click(QStringLiteral("Boton(1)"));
    e.escribir(QStringLiteral("Dato(16)"), QStringLiteral("10"));
    e.escribir(QStringLiteral("Dato(17)"), QStringLiteral("3"));
    e.escribir(QStringLiteral("Dato(18)"), QStringLiteral("7"));
    e.escribir(QStringLiteral("Dato(19)"), QStringLiteral("2"));
    e.escribir(QStringLiteral("Dato(20)"), QStringLiteral("1"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("Suma"))->text(), QStringLiteral("22"));
    // Page 6: one document already handed in.
    e.click(QStringLiteral("Boton(1)"));
    e.click(QStringLiteral("Boton(1)"));
    e.elegir(QStringLiteral("Año(0)"), QStringLiteral("2003"));
    e.escribir(QStringLiteral("Dato(23)"), QStringLiteral("kawira"));
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_DATOSCOR = 1"
                      " AND DG_DOMSOCIAL = 'CALLE NAGUSIA, 4' AND DG_MUNSOCIAL = '48020'"
                      " AND DG_EMAIL = 'info@ondarra.example' AND DG_RESPONSA = 'JON ARANA'"
                      " AND DG_DNIRESPON = '12345678' AND DG_MUNNOTIF = '48020' AND DG_TFNONOTIF2 = '600000000'"
                      " AND DG_CEF = '2100' AND DG_NCB = '0200051332' AND DG_NUMHOMF = 10 AND DG_NUMFIJOS = 17"
                      " AND DG_NUMTEMP = 5 AND DG_PLANTILLA = 22 AND DG_DISCAPA33 = 1 AND DG_DGA1 = '2003'"
                      " AND DG_DGP1 = 'KAWIRA' AND DG_DGA2 = '' AND DG_FJE = 'A' AND DG_ESTADO = 'A'"),
             1);
    QVERIFY(ModVaCo::gtEntidad.DG_DATOSCOR);
    QCOMPARE(FrmDept::Datos_Entidad_Correctos(), std::optional(true));
    // Opened again: the stored values are back, the year list included.
    d = abrir(e);
    QCOMPARE(e.texto(QStringLiteral("Dato(38)")), QStringLiteral("Z"));
    QCOMPARE(e.w<QComboBox>(QStringLiteral("Año(0)"))->currentText(), QStringLiteral("2003"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("LblMUNICIPIO"))->text(), QStringLiteral("ARRIGORRIA"));
}

void TstDatos::grabacionFallidaConservaLoEscrito()
{
    // A store that fails keeps the screen open with what was typed, and says so.
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta);
    QVERIFY(e.ok);
    FrmDatos *d = abrir(e);
    QVERIFY(d);
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("CALLE BERRIA 9"));
    QVERIFY(e.sql(QStringLiteral("ALTER TABLE DBQXDAGE RENAME TO DBQXDAGE_APARTE")));
    qxtest::ErrorRecorder errores;
    e.click(QStringLiteral("Boton(2)"));
    QVERIFY(errores.count() >= 1);
    QCOMPARE(e.w<FrmDatos>(QStringLiteral("FrmDatos")), d);
    QCOMPARE(e.texto(QStringLiteral("Dato(1)")), QStringLiteral("CALLE BERRIA 9"));
    QVERIFY(!e.mdi()->boton(3)->isEnabled());
    QVERIFY(!ModVaCo::gtEntidad.DG_DATOSCOR);
    QCOMPARE(ModVaCo::gtEntidad.DG_DOMSOCIAL, QStringLiteral("CALLE NAGUSIA 4"));
}

// Another copy of the program deleted the entity while its general data were open: Terminar does
// not bring it back and tells it by the common notice; the user is let out, back to the entity
// list read anew, where the entity no longer is, and it is no longer the current entity.
void TstDatos::terminarConLaEntidadBorrada()
{
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("CALLE BERRIA 9"));
    QVERIFY(e.sql(QStringLiteral("DELETE FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ';"
                                 " DELETE FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ';"
                                 " DELETE FROM DBQXCNAE WHERE DG_DISCRIMI = 'ZZ';")));
    e.msg().limpiar();
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(40, QStringLiteral("C")));
    QCOMPARE(e.errores().count(), 0);
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), 0);
    De_Vuelta_En_La_Lista(e);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(e.w(QStringLiteral("Boton(0)"))->isEnabled());
    QCOMPARE(e.msg().cuenta(), 1);
}

void TstDatos::terminarIncompletoLlevaAlPrimerHueco_data()
{
    QTest::addColumn<int>("hueco");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<int>("foco");
    auto fila = [](const char *nombre, int hueco, int titulo, int texto, int pagina, int foco) {
        QTest::newRow(nombre) << hueco << Carga_Texto(titulo) << Carga_Texto(texto) << pagina << foco;
    };
    ModUtil::Usar_Textos(QStringLiteral("QX04"));
    ModUtil::Fijar_Idioma(1);
    fila("1 address of blanks", 1, 6004, 5013, 0, 1);
    fila("2 municipality", 2, 6004, 5015, 0, 2);
    fila("municipality that does not exist", 3, 6005, 5034, 0, 2);
    fila("5 no representative", 5, 6004, 5010, 0, 4);
    fila("8 letter of the responsible emptied", 8, 6005, 5037, 1, 30);
    fila("notification municipality that does not exist", 10, 6005, 5034, 1, 32);
    fila("16 account", 16, 6004, 5018, 2, 13);
    fila("17 no activity", 17, 6004, 5008, 2, 14);
    fila("18 no principal activity", 18, 6004, 5067, 2, 14);
    fila("activity code that does not exist", 19, 6005, 5034, 2, 14);
    fila("22 year without programme", 22, 6004, 5022, 5, 42);
    fila("23 programme without year", 23, 6004, 5005, 5, 23);
    fila("27 more disabled than staff", 27, 6005, 5040, 3, 20);
    QTest::newRow("27 disabled equal to staff") << 28 << QString() << QString() << -1 << -1;
    QTest::newRow("page 5 never fails") << 29 << QString() << QString() << -1 << -1;
}

void TstDatos::terminarIncompletoLlevaAlPrimerHueco()
{
    QFETCH(int, hueco);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QFETCH(int, pagina);
    QFETCH(int, foco);
    // The gap as stored, or (the responsible's letter, never stored) as the user leaves it.
    QString sql;
    switch (hueco) {
    case 1: sql = QStringLiteral("UPDATE DBQXDAGE SET DG_DOMSOCIAL = '   '"); break;
    case 2: sql = QStringLiteral("UPDATE DBQXDAGE SET DG_MUNSOCIAL = ''"); break;
    case 3: sql = QStringLiteral("UPDATE DBQXDAGE SET DG_MUNSOCIAL = '48999'"); break;
    case 5: sql = QStringLiteral("DELETE FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'"); break;
    case 10: sql = QStringLiteral("UPDATE DBQXDAGE SET DG_MUNNOTIF = '99999'"); break;
    case 16: sql = QStringLiteral("UPDATE DBQXDAGE SET DG_NCB = ''"); break;
    case 17: sql = QStringLiteral("DELETE FROM DBQXCNAE"); break;
    case 18: sql = QStringLiteral("UPDATE DBQXCNAE SET DG_PRINCIPAL = 0"); break;
    case 19: sql = QStringLiteral("INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '000', 'X', 0)"); break;
    case 22: sql = QStringLiteral("UPDATE DBQXDAGE SET DG_DEA2 = '2001', DG_DEP2 = ''"); break;
    case 23: sql = QStringLiteral("UPDATE DBQXDAGE SET DG_DGA1 = '', DG_DGP1 = ' '"); break;
    case 27:
    case 28:
        sql = QStringLiteral("UPDATE DBQXDAGE SET DG_NUMHOMF = 2, DG_NUMFIJOS = 2, DG_PLANTILLA = 2,"
                             " DG_DISCAPA33 = 1, DG_DISCAPA100 = %1").arg(hueco == 27 ? 2 : 1);
        break;
    case 29: sql = QStringLiteral("INSERT INTO DBQXMINI (MI_AYUDA, MI_NIFE, MI_DISCRIMI) VALUES ('', ' 12345674', 'ZZ')"); break;
    default: break;
    }
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta + sql);
    QVERIFY(e.ok);
    FrmDatos *d = abrir(e);
    QVERIFY(d);
    if (hueco == 8) {
        e.paginaDatos(1);
        e.escribir(QStringLiteral("Dato(38)"), QString());
    }
    e.msg().limpiar();
    if (pagina < 0) {
        e.click(QStringLiteral("Boton(2)"));
        QCOMPARE(e.textos(), QStringList{});
        QVERIFY(ModVaCo::gtEntidad.DG_DATOSCOR);
        return;
    }
    // Another page is on show; "no" goes to the gap.
    e.paginaDatos(pagina == 4 ? 0 : 4);
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.msg().cuenta(), 2);
    QVERIFY(!e.msg().mostrados().isEmpty());
    QCOMPARE(e.msg().mostrados().first().titulo, titulo);
    QCOMPARE(e.msg().mostrados().first().texto, texto);
    QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5056) + u'\r' + Carga_Texto(5057) + u'\r' + Carga_Texto(5058));
    QCOMPARE(d->Ventana(), pagina);
    QVERIFY(e.w(QStringLiteral("Ventana(%1)").arg(pagina))->isVisible());
    if (foco == 4 || foco == 14)
        QVERIFY(QApplication::focusWidget() != e.w(QStringLiteral("Dato(%1)").arg(foco)));
    else
        QCOMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(%1)").arg(foco)));
    if (hueco == 8)
        QCOMPARE(e.texto(QStringLiteral("Dato(38)")), QString());
    QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QVERIFY(!e.valor("SELECT DG_DATOSCOR FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'").toInt());
}

void TstDatos::clicTrasResponderNo_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("pagina");      // the gap's page
    QTest::addColumn<int>("foco");        // the gap's box (4 and 14, lists, take no focus)
    QTest::addColumn<QString>("primero"); // the first control of the page after it
    QTest::newRow("municipality blank") << "UPDATE DBQXDAGE SET DG_MUNSOCIAL = ''" << 0 << 2 << "Dato(29)";
    QTest::newRow("no representative") << "DELETE FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'" << 0 << 4 << "Dato(29)";
    QTest::newRow("notification telephone blank") << "UPDATE DBQXDAGE SET DG_TFNONOTIF = ''" << 1 << 35
                                                  << "Dato(10)";
    QTest::newRow("account blank") << "UPDATE DBQXDAGE SET DG_NCB = ''" << 2 << 13 << "Dato(16)";
    QTest::newRow("no principal activity") << "UPDATE DBQXCNAE SET DG_PRINCIPAL = 0" << 2 << 14 << "Dato(16)";
    QTest::newRow("more disabled than staff")
        << "UPDATE DBQXDAGE SET DG_NUMHOMF = 2, DG_NUMFIJOS = 2, DG_PLANTILLA = 2, DG_DISCAPA33 = 1,"
           " DG_DISCAPA100 = 2"
        << 3 << 20 << "GridMINI";
}

// The messages of an incomplete Terminar on page 2, shown for real and answered with the mouse, stand
// with their buttons over no control of the window, so "No" clicked shows the gap's page and a click
// at once where it was (the second click of a double click on it, to the system) presses nothing
// more; the pointer moved to Siguiente a moment later, its click shows the page after the gap's.
void TstDatos::clicTrasResponderNo()
{
    QFETCH(QString, sql);
    QFETCH(int, pagina);
    QFETCH(int, foco);
    QFETCH(QString, primero);
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta + sql);
    QVERIFY(e.ok);
    FrmDatos *d = abrir(e);
    QVERIFY(d);
    e.paginaDatos(1);
    e.msg().limpiar();
    QStringList bajo; // each message with the controls its buttons stood over
    e.msg().alMostrarse([&bajo, d](const MensajesPrueba::Mostrado &m) {
        if (const QStringList c = qxtest::Bajo_Botones(m, qxtest::Pulsables(d->window())); !c.isEmpty())
            bajo << m.texto + QStringLiteral(": ") + c.join(u' ');
    });
    MensajesPrueba::Reales reales(qxtest::Responder_Con_Clic);
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.msg().cuenta(), 2);
    QCOMPARE(bajo, QStringList());
    const auto comoLoDejoNo = [&] {
        QCOMPARE(d->Ventana(), pagina);
        QVERIFY(e.w(QStringLiteral("Ventana(%1)").arg(pagina))->isVisible());
        if (foco != 4 && foco != 14)
            QCOMPARE(d->Campo_Foco(), foco);
        QCOMPARE(e.msg().cuenta(), 2);
    };
    comoLoDejoNo();
    if (QTest::currentTestFailed())
        return;
    e.clickAhiMismo();
    comoLoDejoNo();
    if (QTest::currentTestFailed())
        return;
    e.clickEnSeguida(QStringLiteral("Boton(1)"));
    QCOMPARE(d->Ventana(), pagina + 1);
    QVERIFY(e.w(QStringLiteral("Ventana(%1)").arg(pagina + 1))->isVisible());
    QCOMPARE(e.enfocado(), primero);
    QCOMPARE(e.msg().cuenta(), 2);
    QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QVERIFY(!Marca_Guardada(e));
}

void TstDatos::incompletoConSiGuardaSinMarcarCompleto()
{
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("SOLO LA CALLE"));
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    e.click(QStringLiteral("Boton(2)"));
    QVERIFY(!e.msg().mostrados().isEmpty());
    QCOMPARE(e.msg().mostrados().first().texto, Carga_Texto(5015));
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_DATOSCOR = 0"
                      " AND DG_DOMSOCIAL = 'SOLO LA CALLE'"),
             1);
    QCOMPARE(FrmDept::Datos_Entidad_Correctos(), std::optional(false));
}

void TstDatos::letraDelDniSeComprueba()
{
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    abrir(e);
    e.click(QStringLiteral("Boton(1)"));
    // The letter is only checked when both boxes hold something.
    e.escribir(QStringLiteral("Dato(30)"), QStringLiteral("12345678"));
    e.enfocar(QStringLiteral("Dato(38)"));
    QCOMPARE(e.textos(), QStringList{});
    // Wrong letter left from the letter box: emptied, the focus on the number.
    e.escribir(QStringLiteral("Dato(38)"), QStringLiteral("T"));
    e.enfocar(QStringLiteral("Dato(31)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5037)});
    QCOMPARE(e.texto(QStringLiteral("Dato(38)")), QString());
    QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(30)")));
    // A foreign number in lower case is checked as foreign.
    e.msg().limpiar();
    e.escribir(QStringLiteral("Dato(30)"), QStringLiteral("x1234567"));
    e.escribir(QStringLiteral("Dato(38)"), QStringLiteral("L"));
    e.enfocar(QStringLiteral("Dato(31)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.texto(QStringLiteral("Dato(30)")), QStringLiteral("X1234567"));
    // Emptying the number empties the letter.
    e.escribir(QStringLiteral("Dato(30)"), QString());
    e.enfocar(QStringLiteral("Dato(31)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(38)")), QString());
}

void TstDatos::digitosDeControlDelBanco_data()
{
    QTest::addColumn<QStringList>("cajas"); // boxes 10, 11, 12, 13
    QTest::addColumn<int>("salir");         // box left
    QTest::addColumn<int>("mensaje");       // 0: none
    QTest::addColumn<QString>("dc");        // box 12 afterwards
    QTest::newRow("right") << QStringList{"2100", "0418", "45", "0200051332"} << 13 << 0 << "45";
    QTest::newRow("wrong pair") << QStringList{"2100", "0418", "46", "0200051332"} << 11 << 5036 << "";
    QTest::newRow("wrong second") << QStringList{"2100", "0418", "44", "0200051332"} << 13 << 5036 << "";
    QTest::newRow("short bank") << QStringList{"21", "0418", "46", "0200051332"} << 10 << 5032 << "46";
    QTest::newRow("short account") << QStringList{"2100", "0418", "46", "020005"} << 13 << 5029 << "46";
    QTest::newRow("one digit") << QStringList{"2100", "0418", "4", "0200051332"} << 12 << 5030 << "4";
    QTest::newRow("letters") << QStringList{"21A0", "0418", "45", "0200051332"} << 10 << 5035 << "45";
    QTest::newRow("another box empty") << QStringList{"2100", "", "99", "0200051332"} << 12 << 0 << "99";
}

void TstDatos::digitosDeControlDelBanco()
{
    QFETCH(QStringList, cajas);
    QFETCH(int, salir);
    QFETCH(int, mensaje);
    QFETCH(QString, dc);
    QCOMPARE(ModUtil::DC_Entidad_Sucursal(2100, 418), 4);
    QCOMPARE(ModUtil::DC_Cuenta(200051332), 5);
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    e.paginaDatos(2);
    // The box to leave is typed last, then left with a click on the list of activities.
    for (int i = 0; i < 4; ++i) {
        if (10 + i != salir)
            e.escribir(QStringLiteral("Dato(%1)").arg(10 + i), cajas[i]);
    }
    QCOMPARE(e.textos(), QStringList{});
    e.escribir(QStringLiteral("Dato(%1)").arg(salir), cajas[salir - 10]);
    e.enfocar(QStringLiteral("GridCNAE"));
    QCOMPARE(e.textos(), mensaje ? QStringList{Carga_Texto(mensaje)} : QStringList{});
    QCOMPARE(e.texto(QStringLiteral("Dato(12)")), dc);
    if (mensaje)
        QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(%1)").arg(salir)));
}

void TstDatos::plantillaSumaYRechazaLoQueNoEsNumero_data()
{
    QTest::addColumn<QStringList>("cajas"); // boxes 16 .. 19, as typed
    QTest::addColumn<QStringList>("quedan"); // what the boxes then hold
    QTest::addColumn<QStringList>("totales"); // fixed, temporary, total
    const QStringList ceros{"0", "0", "0", "0"};
    QTest::newRow("zeros") << ceros << ceros << QStringList{"0", "0", "0"};
    QTest::newRow("largest") << QStringList{"9999", "9999", "9999", "9999"} << QStringList{"9999", "9999", "9999", "9999"}
                             << QStringList{"19998", "19998", "39996"};
    // Counts take digits only: a sign or a decimal comma is not typed.
    QTest::newRow("sign and comma") << QStringList{"-12", "1,5", "0", "+3"} << QStringList{"12", "15", "0", "3"}
                                    << QStringList{"12", "18", "30"};
}

void TstDatos::plantillaSumaYRechazaLoQueNoEsNumero()
{
    QFETCH(QStringList, cajas);
    QFETCH(QStringList, quedan);
    QFETCH(QStringList, totales);
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    e.paginaDatos(3);
    for (int i = 0; i < 4; ++i)
        e.escribir(QStringLiteral("Dato(%1)").arg(16 + i), cajas[i]);
    e.enfocar(QStringLiteral("Dato(20)"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(e.texto(QStringLiteral("Dato(%1)").arg(16 + i)), quedan[i]);
    QVERIFY2(e.textos().isEmpty(), qPrintable(e.textos().join(u'|')));
    QCOMPARE(e.w<QLabel>(QStringLiteral("SumaFijos"))->text(), totales[0]);
    QCOMPARE(e.w<QLabel>(QStringLiteral("SumaTemporales"))->text(), totales[1]);
    QCOMPARE(e.w<QLabel>(QStringLiteral("Suma"))->text(), totales[2]);
    // An emptied box is refused and the totals stay; an empty disability box too.
    e.escribir(QStringLiteral("Dato(17)"), QString());
    e.enfocar(QStringLiteral("Dato(18)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5035)});
    QCOMPARE(e.w<QLabel>(QStringLiteral("Suma"))->text(), totales[2]);
    QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(17)")));
    // Put right, the totals follow; an emptied disability box is refused too.
    e.msg().limpiar();
    e.escribir(QStringLiteral("Dato(17)"), QStringLiteral("5"));
    e.enfocar(QStringLiteral("Dato(18)"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("Suma"))->text(), QString::number(totales[2].toInt() - quedan[1].toInt() + 5));
    e.escribir(QStringLiteral("Dato(21)"), QString());
    e.enfocar(QStringLiteral("Dato(22)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5035)});
}

void TstDatos::codigoDeMunicipio_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<int>("mensaje");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("found") << "48020" << 0 << "ARRIGORRIA";
    QTest::newRow("leading zero") << "01002" << 0 << "AGURAIN DE MIRANDE";
    QTest::newRow("four digits") << "4802" << 5033 << "";
    QTest::newRow("absent") << "48999" << 5034 << "";
    QTest::newRow("letter among digits") << "48a20" << 5028 << "ÑARRONDO";
    QTest::newRow("empty") << "" << 0 << "";
}

void TstDatos::codigoDeMunicipio()
{
    QFETCH(QString, codigo);
    QFETCH(int, mensaje);
    QFETCH(QString, nombre);
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    // A name already shown stays when the new text is not a number.
    e.escribir(QStringLiteral("Dato(2)"), QStringLiteral("48057"));
    e.enfocar(QStringLiteral("Dato(6)"));
    e.escribir(QStringLiteral("Dato(2)"), codigo);
    e.enfocar(QStringLiteral("Dato(6)"));
    QCOMPARE(e.textos(), mensaje ? QStringList{Carga_Texto(mensaje)} : QStringList{});
    QCOMPARE(e.w<QLabel>(QStringLiteral("LblMUNICIPIO"))->text(), nombre);
    if (mensaje)
        QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(2)")));
}

void TstDatos::documentosSegunLaClasificacion_data()
{
    QTest::addColumn<QString>("fje");
    QTest::addColumn<QString>("visibles"); // intro, item 1, year 1, item 2, item 3
    QTest::addColumn<int>("item1");
    QTest::newRow("self-employed") << "" << "01110" << 917;
    QTest::newRow("foundation") << "GF" << "11100" << 910;
    QTest::newRow("association") << "GA" << "11110" << 912;
    QTest::newRow("QB") << "QB" << "11110" << 912;
    QTest::newRow("local body") << "P" << "01000" << 914;
    QTest::newRow("SI") << "SI" << "01000" << 914;
    QTest::newRow("religious") << "QR" << "01100" << 915;
    QTest::newRow("QC") << "QC" << "01100" << 916;
    QTest::newRow("QU") << "QU" << "01111" << 906;
    QTest::newRow("company") << "A" << "01111" << 906;
}

void TstDatos::documentosSegunLaClasificacion()
{
    QFETCH(QString, fje);
    QFETCH(QString, visibles);
    QFETCH(int, item1);
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    FrmDatos *d = abrir(e, fje);
    QVERIFY(d);
    auto visible = [&](const char *nombre) { return e.w(QString::fromUtf8(nombre))->isHidden() ? u'0' : u'1'; };
    const QString vistos = QString(visible("Etiqueta(61)")) + visible("Etiqueta(62)") + visible("Año(2)")
                           + visible("Etiqueta(66)") + visible("Etiqueta(69)");
    QCOMPARE(vistos, visibles);
    QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(62)"))->text(), Carga_Texto(item1));
    QVERIFY(!e.w(QStringLiteral("Dato(41)"))->isHidden());
    // The year of specific document 1 is not asked of the bodies without a year list.
    e.msg().responder(clsMensaje::Si);
    e.click(QStringLiteral("Boton(8)"));
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QVERIFY(e.sql(QString::fromLatin1(kFilas) + kCompleta));
    QVERIFY(abrir(e, fje));
    e.paginaDatos(5);
    e.pestana(QStringLiteral("Docum"), 1);
    e.escribir(QStringLiteral("Dato(41)"), QStringLiteral("ZAJORAL"));
    e.msg().limpiar();
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
    e.click(QStringLiteral("Boton(2)"));
    const bool sinAno = fje == u"P" || fje == u"SI";
    if (sinAno) {
        QCOMPARE(e.textos(), QStringList{});
        QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    } else {
        QVERIFY(!e.msg().mostrados().isEmpty());
        QCOMPARE(e.msg().mostrados().first().texto, Carga_Texto(5005));
    }
}

void TstDatos::editorDeRepresentantes()
{
    Escenario e(QString::fromLatin1(kEntidad) + kFilas);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    auto *grid = e.w<GridEX>(QStringLiteral("GridRele"));
    QCOMPARE(grid->filas(), 1);
    // The same DNI again: refused, the editor open with what was typed.
    e.click(QStringLiteral("BotRepr(0)"));
    e.escribir(QStringLiteral("Dato(4)"), QStringLiteral("OTRO"));
    e.escribir(QStringLiteral("Dato(5)"), QStringLiteral("12345678"));
    e.escribir(QStringLiteral("Dato(37)"), QStringLiteral("Z"));
    e.click(QStringLiteral("BotRepr(3)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5081)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(5080));
    QVERIFY(e.w(QStringLiteral("FrameRELE"))->isVisible());
    QCOMPARE(e.texto(QStringLiteral("Dato(4)")), QStringLiteral("OTRO"));
    // A number left with a wrong letter empties the letter box and keeps the focus.
    e.msg().limpiar();
    e.escribir(QStringLiteral("Dato(5)"), QStringLiteral("87654321"));
    e.enfocar(QStringLiteral("Dato(37)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5037)});
    QCOMPARE(e.texto(QStringLiteral("Dato(37)")), QString());
    QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(5)")));
    e.escribir(QStringLiteral("Dato(37)"), QStringLiteral("X"));
    e.click(QStringLiteral("BotRepr(3)"));
    QCOMPARE(grid->filas(), 2);
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'"), 2);
    // The DNI of another entity is no duplicate.
    e.click(QStringLiteral("BotRepr(0)"));
    e.escribir(QStringLiteral("Dato(4)"), QStringLiteral("TERCERO"));
    e.escribir(QStringLiteral("Dato(5)"), QStringLiteral("11111111"));
    e.escribir(QStringLiteral("Dato(37)"), QStringLiteral("H"));
    e.click(QStringLiteral("BotRepr(3)"));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'"), 3);
    // Modificar changes the name only.
    e.celda(QStringLiteral("GridRele"), grid->buscarFila(4, QStringLiteral("12345678")), 3);
    e.click(QStringLiteral("BotRepr(1)"));
    QVERIFY(e.w<QLineEdit>(QStringLiteral("Dato(5)"))->isReadOnly());
    e.escribir(QStringLiteral("Dato(4)"), QStringLiteral("JON ARANA GOIRI"));
    e.click(QStringLiteral("BotRepr(3)"));
    QCOMPARE(e.valor("SELECT DG_REPRESEN FROM DBQXRELE WHERE DG_DNIREPRE = '12345678'"), QStringLiteral("JON ARANA GOIRI"));
    // Borrar asks; "no" keeps the row.
    e.msg().responder(clsMensaje::No);
    e.click(QStringLiteral("BotRepr(2)"));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'"), 3);
    e.msg().responder(clsMensaje::Si);
    e.click(QStringLiteral("BotRepr(2)"));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'"), 2);
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZB'"), 1);
    // Rows written by the editors stay after Cancelar.
    e.msg().responder(clsMensaje::Si);
    e.click(QStringLiteral("Boton(8)"));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'"), 2);
}

void TstDatos::editorDeActividades()
{
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    e.paginaDatos(2);
    auto *grid = e.w<GridEX>(QStringLiteral("GridCNAE"));
    QCOMPARE(grid->filas(), 1);
    QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(49)"))->text(), QStringLiteral("ESTRUCTURAS"));
    // A second activity marked principal takes the mark.
    e.click(QStringLiteral("BotCNAE(0)"));
    QVERIFY(!e.w(QStringLiteral("Dato(10)"))->isEnabled());
    e.escribir(QStringLiteral("Dato(14)"), QStringLiteral("722"));
    e.escribir(QStringLiteral("Dato(15)"), QStringLiteral("PROGRAMAS"));
    e.click(QStringLiteral("ChkPrin"));
    e.click(QStringLiteral("BotCNAE(3)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(grid->filas(), 2);
    QVERIFY(e.w(QStringLiteral("Dato(10)"))->isEnabled());
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXCNAE WHERE DG_PRINCIPAL <> 0"), 1);
    QCOMPARE(e.valor("SELECT DG_CODCNAE FROM DBQXCNAE WHERE DG_PRINCIPAL <> 0"), QStringLiteral("722"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(49)"))->text(), QStringLiteral("PROGRAMAS"));
    // The same code again: refused under its own title, the editor kept.
    e.click(QStringLiteral("BotCNAE(0)"));
    e.escribir(QStringLiteral("Dato(14)"), QStringLiteral("281"));
    e.escribir(QStringLiteral("Dato(15)"), QStringLiteral("OTRA VEZ"));
    e.click(QStringLiteral("BotCNAE(3)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5104)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6015));
    QVERIFY(e.w(QStringLiteral("FrameCNAE"))->isVisible());
    QCOMPARE(e.w<QPlainTextEdit>(QStringLiteral("Dato(15)"))->toPlainText(), QStringLiteral("OTRA VEZ"));
    e.click(QStringLiteral("BotCNAE(4)"));
    // Unticking the principal row leaves none, and Terminar then says so.
    e.celda(QStringLiteral("GridCNAE"), grid->buscarFila(3, QStringLiteral("722")), 3);
    e.click(QStringLiteral("BotCNAE(1)"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(51)"))->text(), Carga_Texto(465));
    QVERIFY(e.w<QCheckBox>(QStringLiteral("ChkPrin"))->isChecked());
    e.click(QStringLiteral("ChkPrin"));
    e.click(QStringLiteral("BotCNAE(3)"));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXCNAE WHERE DG_PRINCIPAL <> 0"), 0);
    e.msg().limpiar();
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
    e.click(QStringLiteral("Boton(2)"));
    QVERIFY(!e.msg().mostrados().isEmpty());
    QCOMPARE(e.msg().mostrados().first().texto, Carga_Texto(5067));
    // A code of two digits empties the description label.
    e.msg().limpiar();
    e.click(QStringLiteral("BotCNAE(0)"));
    e.escribir(QStringLiteral("Dato(14)"), QStringLiteral("28"));
    e.enfocar(QStringLiteral("Dato(15)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5031)});
    QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(16)"))->text(), QString());
    QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(14)")));
    // The frame's Cancelar closes it whatever the code holds.
    e.click(QStringLiteral("BotCNAE(4)"));
    QVERIFY(!e.w(QStringLiteral("FrameCNAE"))->isVisible());
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5031)});
    // An empty description is refused; blanks count as content.
    e.msg().limpiar();
    e.click(QStringLiteral("BotCNAE(0)"));
    e.escribir(QStringLiteral("Dato(14)"), QStringLiteral("452"));
    e.click(QStringLiteral("BotCNAE(3)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5021)});
    e.escribir(QStringLiteral("Dato(15)"), QStringLiteral("  "));
    e.click(QStringLiteral("BotCNAE(3)"));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXCNAE WHERE DG_CODCNAE = '452'"), 1);
    // The search dialog fills the code and its description.
    e.click(QStringLiteral("BotCNAE(0)"));
    qxtest::EnDialogo([](QWidget *dialogo) { Elegir_Actividad(dialogo, QStringLiteral("hotel")); });
    e.click(QStringLiteral("Boton(4)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(14)")), QStringLiteral("551"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(16)"))->text(), QStringLiteral("55.1 - HOTELES"));
}

void TstDatos::focoTrasElEditor_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("editor"); // its buttons' name
    QTest::addColumn<QString>("marco");
    QTest::addColumn<int>("abre");       // the button that opens it: 0 new, 1 change
    QTest::addColumn<QStringList>("cajas"); // box, text typed
    QTest::addColumn<QString>("cierre");  // "aceptar", "escape" or "cancelar"
    const QStringList representante{"Dato(4)", "jon arana", "Dato(5)", "87654321", "Dato(37)", "X"};
    QTest::newRow("representative, Aceptar") << 0 << "BotRepr" << "FrameRELE" << 0 << representante << "aceptar";
    QTest::newRow("representative, Escape") << 0 << "BotRepr" << "FrameRELE" << 0 << QStringList{"Dato(4)", "jon"} << "escape";
    QTest::newRow("representative, Escape in the letter") << 0 << "BotRepr" << "FrameRELE" << 0 << representante << "escape";
    QTest::newRow("representative, Cancelar") << 0 << "BotRepr" << "FrameRELE" << 0 << representante << "cancelar";
    QTest::newRow("representative changed, Aceptar") << 0 << "BotRepr" << "FrameRELE" << 1 << QStringList{"Dato(4)", "jon arana goiri"} << "aceptar";
    QTest::newRow("activity, Aceptar") << 2 << "BotCNAE" << "FrameCNAE" << 0 << QStringList{"Dato(14)", "722", "Dato(15)", "PROGRAMAS"} << "aceptar";
    QTest::newRow("activity, Escape") << 2 << "BotCNAE" << "FrameCNAE" << 0 << QStringList{"Dato(14)", "722"} << "escape";
    QTest::newRow("aid, Aceptar") << 4 << "BotMini" << "FrameMini" << 0
                                  << QStringList{"Dato(27)", "FORMACION", "Dato(28)", "2002", "Dato(39)", "DIPUTACION", "Dato(40)", "100"}
                                  << "aceptar";
    QTest::newRow("aid, Escape") << 4 << "BotMini" << "FrameMini" << 0 << QStringList{"Dato(39)", "DIPUTACION"} << "escape";
}

// A row's editor closed by Aceptar, Escape or its Cancelar gives the focus back to the button it was
// opened from: the next Enter opens the editor again, and asks nothing of leaving the screen.
void TstDatos::focoTrasElEditor()
{
    QFETCH(int, pagina);
    QFETCH(QString, editor);
    QFETCH(QString, marco);
    QFETCH(int, abre);
    QFETCH(QStringList, cajas);
    QFETCH(QString, cierre);
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    e.paginaDatos(pagina);
    const QString boton = QStringLiteral("%1(%2)").arg(editor).arg(abre);
    e.click(boton);
    QVERIFY(e.w(marco)->isVisible());
    for (qsizetype i = 0; i < cajas.size(); i += 2)
        e.escribir(cajas[i], cajas[i + 1]);
    if (cierre == u"aceptar")
        e.click(QStringLiteral("%1(3)").arg(editor));
    else if (cierre == u"cancelar")
        e.click(QStringLiteral("%1(4)").arg(editor));
    else
        e.escape();
    QCOMPARE(e.textos(), QStringList{});
    QVERIFY(!e.w(marco)->isVisible());
    QCOMPARE(e.enfocado(), boton);
    e.intro();
    QCOMPARE(e.textos(), QStringList{});
    QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QVERIFY(e.w(marco)->isVisible());
    e.escape();
    QVERIFY(!e.w(marco)->isVisible());
    QCOMPARE(e.enfocado(), boton);
}

void TstDatos::focoTrasDialogo_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("editor"); // the row editor opened first, if any
    QTest::addColumn<QString>("abre");
    QTest::addColumn<QString>("elige");  // the row double-clicked in the dialog's list; empty: Escape
    QTest::addColumn<QString>("foco");
    QTest::newRow("representative picker, taken") << 1 << "" << "Boton(6)" << "GridRE" << "Boton(6)";
    QTest::newRow("representative picker, Escape") << 1 << "" << "Boton(6)" << "" << "Boton(6)";
    QTest::newRow("municipality search, Escape") << 1 << "" << "Boton(5)" << "" << "Boton(5)";
    // A municipality taken sends the focus on to the box after the code.
    QTest::newRow("municipality search, taken") << 1 << "" << "Boton(5)" << "GridMun" << "Dato(33)";
    QTest::newRow("activity search in its editor, Escape") << 2 << "BotCNAE(0)" << "Boton(4)" << "" << "Boton(4)";
}

// A search of the general data closed by a choice or by Escape: once the window is active again
// the focus is on the button that opened it.
void TstDatos::focoTrasDialogo()
{
    QFETCH(int, pagina);
    QFETCH(QString, editor);
    QFETCH(QString, abre);
    QFETCH(QString, elige);
    QFETCH(QString, foco);
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta);
    abrirEn(e, pagina, editor);
    QVERIFY(!QTest::currentTestFailed());
    const QString enfocado = qxtest::Foco_Tras_Dialogo(e, abre, [&](QWidget *d) {
        if (elige.isEmpty())
            QCOMPARE(qxtest::Dejar(d), QString());
        else if (elige == u"GridMun")
            Elegir_Municipio(d, QStringLiteral("ñarrondo"));
        else
            qxtest::Usuario(d).dobleClickCelda(elige, 1, 1);
    });
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(enfocado, foco);
}

void TstDatos::ayudaIncompletaSeRechaza_data()
{
    QTest::addColumn<QStringList>("cajas"); // type, year, body, amount
    QTest::addColumn<int>("mensaje");
    QTest::newRow("no type") << QStringList{" ", "2002", "DIPUTACION", "100"} << 5102;
    QTest::newRow("year 2000") << QStringList{"FORMACION", "2000", "DIPUTACION", "100"} << 5005;
    QTest::newRow("year 2004") << QStringList{"FORMACION", "2004", "DIPUTACION", "100"} << 5005;
    QTest::newRow("year 20a1") << QStringList{"FORMACION", "20a1", "DIPUTACION", "100"} << 5005;
    QTest::newRow("no body") << QStringList{"FORMACION", "2001", "", "100"} << 5103;
    QTest::newRow("amount 0") << QStringList{"FORMACION", "2003", "DIPUTACION", "0"} << 5038;
    QTest::newRow("amount -5") << QStringList{"FORMACION", "2003", "DIPUTACION", "-5"} << 5038;
    QTest::newRow("amount abc") << QStringList{"FORMACION", "2003", "DIPUTACION", "abc"} << 5035;
    QTest::newRow("no amount") << QStringList{"FORMACION", "2003", "DIPUTACION", ""} << 5035;
}

void TstDatos::ayudaIncompletaSeRechaza()
{
    QFETCH(QStringList, cajas);
    QFETCH(int, mensaje);
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    e.paginaDatos(4);
    // Modificar and Borrar with an empty list do nothing.
    e.click(QStringLiteral("BotMini(1)"));
    e.click(QStringLiteral("BotMini(2)"));
    QVERIFY(!e.w(QStringLiteral("FrameMini"))->isVisible());
    QCOMPARE(e.msg().cuenta(), 0);
    e.click(QStringLiteral("BotMini(0)"));
    QVERIFY(!e.w(QStringLiteral("Boton(0)"))->isEnabled());
    for (int i = 0; i < 4; ++i)
        e.escribir(QStringLiteral("Dato(%1)").arg(QList<int>{27, 28, 39, 40}[i]), cajas[i]);
    e.click(QStringLiteral("BotMini(3)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(mensaje)});
    QVERIFY(e.w(QStringLiteral("FrameMini"))->isVisible());
    QCOMPARE(e.texto(QStringLiteral("Dato(28)")), cajas[1].toUpper());
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXMINI"), 0);
    e.click(QStringLiteral("BotMini(4)"));
    QVERIFY(e.w(QStringLiteral("Boton(0)"))->isEnabled());
}

void TstDatos::importeRedondeado()
{
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    e.paginaDatos(4);
    e.click(QStringLiteral("BotMini(0)"));
    e.escribir(QStringLiteral("Dato(27)"), QStringLiteral("formación continua"));
    e.escribir(QStringLiteral("Dato(28)"), QStringLiteral("2002"));
    e.escribir(QStringLiteral("Dato(39)"), QStringLiteral("diputación"));
    e.escribir(QStringLiteral("Dato(40)"), QStringLiteral("1234,567"));
    e.click(QStringLiteral("BotMini(3)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXMINI WHERE MI_AYUDA = 'FORMACIÓN CONTINUA' AND MI_ANIO = '2002'"
                      " AND MI_ORGAN = 'DIPUTACIÓN' AND MI_IMPORTE = 1234.57 AND MI_FORMJUR = 'A'"
                      " AND MI_NIFE = ' 12345674' AND MI_DISCRIMI = 'ZZ'"),
             1);
    auto *grid = e.w<GridEX>(QStringLiteral("GridMINI"));
    QCOMPARE(grid->filas(), 1);
    QCOMPARE(grid->textoMostrado(1, 4), QStringLiteral("1.234,57"));
    // The same aid twice is allowed; a change keeps its row.
    e.click(QStringLiteral("BotMini(0)"));
    for (const auto &[dato, texto] : QList<QPair<int, QString>>{{27, "FORMACION"}, {28, "2001"}, {39, "X"}, {40, "10"}})
        e.escribir(QStringLiteral("Dato(%1)").arg(dato), texto);
    e.click(QStringLiteral("BotMini(3)"));
    QCOMPARE(grid->filas(), 2);
    e.celda(QStringLiteral("GridMINI"), 1, 1);
    e.click(QStringLiteral("BotMini(1)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(40)")), QStringLiteral("1.234,57"));
    e.escribir(QStringLiteral("Dato(40)"), QStringLiteral("1.500,004"));
    e.click(QStringLiteral("BotMini(3)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXMINI WHERE MI_IMPORTE = 1500"), 1);
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXMINI"), 2);
}

// Another copy of the program deletes the entity, with its rows, while an editor is open: Aceptar
// (clicked, or Enter after the boxes were typed with Enter between them) stores nothing, tells it by
// the common notice in the user's language, shown for real or through the seam, keeps what was
// typed, and the list shows what is stored. Leaving the editor and the screen stores nothing and goes back
// to the entity list.
void TstDatos::filaDeEntidadBorrada_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("botones");
    QTest::addColumn<QString>("marco");
    QTest::addColumn<QList<QPair<int, QString>>>("cajas");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("filas"); // the rows of the entity stored
    QTest::addColumn<bool>("real");     // the message shown for real, closed by its default button
    QTest::addColumn<bool>("teclas");   // the row typed box after box with Enter, accepted by Enter
    const QList<QPair<int, QString>> representante{{4, "MIREN ETXEBERRIA"}, {5, "87654321"}, {37, "X"}};
    const QList<QPair<int, QString>> actividad{{14, "722"}, {15, "PROGRAMAS"}};
    const QList<QPair<int, QString>> ayuda{{27, "FORMACION"}, {28, "2002"}, {39, "DIPUTACION"}, {40, "100"}};
    const char *kRele = "SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'";
    const char *kCnae = "SELECT count(*) FROM DBQXCNAE WHERE DG_DISCRIMI = 'ZZ'";
    const char *kMini = "SELECT count(*) FROM DBQXMINI WHERE MI_DISCRIMI = 'ZZ'";
    for (int idioma : {1, 2}) {
        const char *lengua = idioma == 1 ? "Spanish" : "Basque";
        QTest::addRow("representative, %s", lengua)
            << idioma << 0 << "BotRepr" << "FrameRELE" << representante << "GridRele" << kRele << false << false;
        QTest::addRow("activity, %s", lengua)
            << idioma << 2 << "BotCNAE" << "FrameCNAE" << actividad << "GridCNAE" << kCnae << false << false;
        QTest::addRow("aid, %s", lengua)
            << idioma << 4 << "BotMini" << "FrameMini" << ayuda << "GridMINI" << kMini << false << false;
        QTest::addRow("representative, real box, clicks, %s", lengua)
            << idioma << 0 << "BotRepr" << "FrameRELE" << representante << "GridRele" << kRele << true << false;
        QTest::addRow("representative, real box, keys, %s", lengua)
            << idioma << 0 << "BotRepr" << "FrameRELE" << representante << "GridRele" << kRele << true << true;
        QTest::addRow("activity, real box, clicks, %s", lengua)
            << idioma << 2 << "BotCNAE" << "FrameCNAE" << actividad << "GridCNAE" << kCnae << true << false;
        QTest::addRow("aid, real box, clicks, %s", lengua)
            << idioma << 4 << "BotMini" << "FrameMini" << ayuda << "GridMINI" << kMini << true << false;
    }
}

void TstDatos::filaDeEntidadBorrada()
{
    QFETCH(int, idioma);
    QFETCH(int, pagina);
    QFETCH(QString, botones);
    QFETCH(QString, marco);
    using Cajas = QList<QPair<int, QString>>;
    QFETCH(Cajas, cajas);
    QFETCH(QString, lista);
    QFETCH(QString, filas);
    QFETCH(bool, real);
    QFETCH(bool, teclas);
    Escenario e(QString::fromLatin1(kEntidad) + kFilas
                + "INSERT INTO DBQXMINI VALUES ('OBRAS', 2001, 'AYUNTAMIENTO', 50, 'A', ' 12345674', 'ZZ');");
    QVERIFY(e.ok);
    ModIdioma::Grabar_Idioma(ModVaCo::gtAjustes.usuario, idioma, ModVaCo::Base_General());
    Arranque::Leer_Idioma();
    e.abrirVentana();
    const QString letra = idioma == 1 ? QStringLiteral("C") : QStringLiteral("E");
    QVERIFY(abrir(e));
    e.paginaDatos(pagina);
    QCOMPARE(e.w<GridEX>(lista)->filas(), 1);
    e.click(botones + QStringLiteral("(0)"));
    if (teclas) {
        // Each box typed where the focus is, Enter on to the next.
        for (const auto &[caja, texto] : cajas) {
            QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(%1)").arg(caja));
            qxtest::Usuario::teclear(texto);
            qxtest::Usuario::intro();
        }
        QCOMPARE(qxtest::Usuario::enfocado(), botones + QStringLiteral("(3)"));
    } else {
        for (const auto &[caja, texto] : cajas)
            e.escribir(QStringLiteral("Dato(%1)").arg(caja), texto);
    }
    // The entity deleted as the entity list deletes it, by another connection.
    QVERIFY(e.sql(QStringLiteral("DELETE FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ';"
                                 " DELETE FROM DBQXMINI WHERE MI_DISCRIMI = 'ZZ';"
                                 " DELETE FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ';"
                                 " DELETE FROM DBQXCNAE WHERE DG_DISCRIMI = 'ZZ';")));
    e.msg().limpiar();
    std::optional<MensajesPrueba::Reales> reales;
    if (real)
        reales.emplace();
    if (teclas)
        qxtest::Usuario::intro();
    else
        e.click(botones + QStringLiteral("(3)"));
    if (real) {
        QTest::qWait(20);
        QVERIFY(QTest::qWaitForWindowActive(e.mdi()));
        reales.reset();
    }
    QCOMPARE(e.textos(), QStringList{Textos::Texto_Comun(41, letra)});
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(40, letra));
    QCOMPARE(e.errores().count(), 0);
    QCOMPARE(e.cuenta(filas), 0);
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), 0);
    QVERIFY(e.w(marco)->isVisible());
    QVERIFY(e.w(marco)->isAncestorOf(QApplication::focusWidget()));
    for (const auto &[caja, texto] : cajas)
        QCOMPARE(e.texto(QStringLiteral("Dato(%1)").arg(caja)), texto);
    QCOMPARE(e.w<GridEX>(lista)->filas(), 0);
    if (teclas) {
        // Enter once more, as a hurried person does: told again, and nothing of the editor lost.
        MensajesPrueba::Reales otraVez;
        qxtest::Usuario::intro();
        QTest::qWait(20);
        QVERIFY(QTest::qWaitForWindowActive(e.mdi()));
        QCOMPARE(e.msg().cuenta(), 2);
        QCOMPARE(e.msg().ultimo().texto, Textos::Texto_Comun(41, letra));
        QVERIFY(e.w(marco)->isVisible());
        for (const auto &[caja, texto] : cajas)
            QCOMPARE(e.texto(QStringLiteral("Dato(%1)").arg(caja)), texto);
        QCOMPARE(e.w<GridEX>(lista)->filas(), 0);
        QCOMPARE(e.cuenta(filas), 0);
    }

    // The way back stores nothing and ends at the entity list, where the entity no longer is.
    e.click(botones + QStringLiteral("(4)"));
    e.msg().responder(clsMensaje::Si);
    e.click(QStringLiteral("Boton(8)"));
    De_Vuelta_En_La_Lista(e);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(e.cuenta(filas), 0);
}

void TstDatos::copiarDomicilioYBuscarMunicipio()
{
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    e.paginaDatos(1);
    e.escribir(QStringLiteral("Dato(31)"), QStringLiteral("ALGO"));
    // Page 1 empty: the notification boxes are emptied.
    e.click(QStringLiteral("Boton(7)"));
    for (int i : {31, 32, 33, 34, 35, 36})
        QCOMPARE(e.texto(QStringLiteral("Dato(%1)").arg(i)), QString());
    // A municipality search closed without a choice changes nothing.
    e.escribir(QStringLiteral("Dato(32)"), QStringLiteral("48031"));
    qxtest::EnDialogo([](QWidget *dialogo) {
        // Typed texts are literal: "%" finds no name.
        qxtest::Usuario u(dialogo);
        u.escribir(QStringLiteral("TxtMunicipio"), QStringLiteral("%"));
        u.click(QStringLiteral("Boton(2)"));
        QCOMPARE(u.w<GridEX>(QStringLiteral("GridMun"))->filas(), 0);
        u.click(QStringLiteral("Boton(1)"));
    });
    e.click(QStringLiteral("Boton(5)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(32)")), QStringLiteral("48031"));
    // A choice fills the code, the name and the province.
    // Ñ is a letter of its own; accents and case are not.
    qxtest::EnDialogo([](QWidget *dialogo) { Elegir_Municipio(dialogo, QStringLiteral("ñarrondo")); });
    e.click(QStringLiteral("Boton(5)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(32)")), QStringLiteral("48057"));
    QCOMPARE(e.w<QLabel>(QStringLiteral("LblMUNICIPIONOTIF"))->text(), QStringLiteral("ÑARRONDO"));
}

// "Recuperar datos de la Entidad" brings the registered municipality's name and province along
// with its code, as typing the code does: an unknown code is told and the focus goes to the
// notification code; no code empties them. What is copied is stored by Terminar.
void TstDatos::copiarDomicilioConSuMunicipio_data()
{
    QTest::addColumn<QString>("codigo"); // page 1's, as stored
    QTest::addColumn<QString>("municipio");
    QTest::addColumn<QString>("provincia");
    QTest::addColumn<int>("mensaje");
    QTest::newRow("known") << "48020" << "ARRIGORRIA" << "VORLENA" << 0;
    QTest::newRow("leading zero") << "01002" << "AGURAIN DE MIRANDE" << "MIRANDE" << 0;
    QTest::newRow("unknown") << "48999" << "" << "" << 5034;
    QTest::newRow("none") << "" << "" << "" << 0;
}

void TstDatos::copiarDomicilioConSuMunicipio()
{
    QFETCH(QString, codigo);
    QFETCH(QString, municipio);
    QFETCH(QString, provincia);
    QFETCH(int, mensaje);
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta);
    QVERIFY(e.ok);
    QVERIFY(e.sql(QStringLiteral("UPDATE DBQXDAGE SET DG_MUNSOCIAL = '%1' WHERE DG_DISCRIMI = 'ZZ'").arg(codigo)));
    QVERIFY(abrir(e));
    e.msg().limpiar(); // an unknown code was told as the screen opened
    e.paginaDatos(1);
    // The notification municipality stored shows its own name first.
    QCOMPARE(e.w<QLabel>(QStringLiteral("LblMUNICIPIONOTIF"))->text(), QStringLiteral("ERLEIBIDE"));
    e.click(QStringLiteral("Boton(7)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(32)")), codigo);
    QCOMPARE(e.w<QLabel>(QStringLiteral("LblMUNICIPIONOTIF"))->text(), municipio);
    QCOMPARE(e.w<QLabel>(QStringLiteral("LblPROVINCIANOTIF"))->text(), provincia);
    QCOMPARE(e.textos(), mensaje ? QStringList{Carga_Texto(mensaje)} : QStringList{});
    if (mensaje) {
        QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(32)")));
        return;
    }
    if (codigo.isEmpty()) // the gap told, then stored incomplete
        e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    e.click(QStringLiteral("Boton(2)"));
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.valor("SELECT DG_MUNNOTIF FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), codigo);
}

// A code its check refused, then the search beside it: the search opens at once (the refusal is
// not told again), and what is chosen there replaces the code, its name following, and is stored.
// Left without a choice, the code is checked again as the focus goes on from the search.
void TstDatos::buscarTrasUnCodigoRechazado_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("editor"); // opened first, if any
    QTest::addColumn<int>("caja");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("mal");
    QTest::addColumn<int>("mensaje");
    QTest::addColumn<QString>("elegido");  // the code chosen in the search; empty: left with Escape
    QTest::addColumn<QString>("etiqueta"); // the label that shows its name
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("siguiente"); // where the focus goes on to
    QTest::newRow("registered, four digits") << 0 << "" << 2 << "Boton(3)" << "4802" << 5033 << "48057"
                                             << "LblMUNICIPIO" << "ÑARRONDO" << "Dato(3)";
    QTest::newRow("registered, unknown") << 0 << "" << 2 << "Boton(3)" << "48999" << 5034 << "48057"
                                         << "LblMUNICIPIO" << "ÑARRONDO" << "Dato(3)";
    QTest::newRow("registered, not a number") << 0 << "" << 2 << "Boton(3)" << "48a20" << 5028 << "48057"
                                              << "LblMUNICIPIO" << "ÑARRONDO" << "Dato(3)";
    QTest::newRow("notification, unknown") << 1 << "" << 32 << "Boton(5)" << "48999" << 5034 << "48057"
                                           << "LblMUNICIPIONOTIF" << "ÑARRONDO" << "Dato(33)";
    QTest::newRow("notification, search left") << 1 << "" << 32 << "Boton(5)" << "48999" << 5034 << ""
                                               << "LblMUNICIPIONOTIF" << "" << "Dato(33)";
    QTest::newRow("activity, two digits") << 2 << "BotCNAE(0)" << 14 << "Boton(4)" << "55" << 5031 << "551"
                                          << "Etiqueta(16)" << "55.1 - HOTELES" << "Dato(15)";
}

void TstDatos::buscarTrasUnCodigoRechazado()
{
    QFETCH(int, pagina);
    QFETCH(QString, editor);
    QFETCH(int, caja);
    QFETCH(QString, boton);
    QFETCH(QString, mal);
    QFETCH(int, mensaje);
    QFETCH(QString, elegido);
    QFETCH(QString, etiqueta);
    QFETCH(QString, nombre);
    QFETCH(QString, siguiente);
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta);
    abrirEn(e, pagina, editor);
    QVERIFY(!QTest::currentTestFailed());
    const QString codigo = QStringLiteral("Dato(%1)").arg(caja);
    e.escribir(codigo, mal);
    e.enfocar(siguiente);
    QCOMPARE(e.textos(), QStringList{Carga_Texto(mensaje)});
    QTRY_COMPARE(QApplication::focusWidget(), e.w(codigo));

    bool abierta = false;
    qxtest::EnDialogo([&](QWidget *dialogo) {
        abierta = true;
        if (elegido.isEmpty()) {
            QCOMPARE(qxtest::Dejar(dialogo), QString());
        } else if (caja == 14) {
            Elegir_Actividad(dialogo, QStringLiteral("hotel"));
        } else {
            Elegir_Municipio(dialogo, QStringLiteral("ñarrondo"));
        }
    });
    e.click(boton);
    QVERIFY(abierta);
    QCOMPARE(e.textos(), QStringList{Carga_Texto(mensaje)});
    QCOMPARE(e.texto(codigo), elegido.isEmpty() ? mal : elegido);
    QCOMPARE(e.w<QLabel>(etiqueta)->text(), nombre);
    if (elegido.isEmpty()) {
        // Still refused: going on from the search tells it again and gives the code the focus.
        e.enfocar(siguiente);
        QCOMPARE(e.textos(), (QStringList{Carga_Texto(mensaje), Carga_Texto(mensaje)}));
        QTRY_COMPARE(QApplication::focusWidget(), e.w(codigo));
        return;
    }
    // The code chosen passes its check as the focus goes on, and is stored.
    e.enfocar(siguiente);
    QCOMPARE(e.textos(), QStringList{Carga_Texto(mensaje)});
    QTRY_COMPARE(QApplication::focusWidget(), e.w(siguiente));
    if (caja == 14) {
        e.escribir(QStringLiteral("Dato(15)"), QStringLiteral("ALOJAMIENTO"));
        e.click(QStringLiteral("BotCNAE(3)"));
        QCOMPARE(e.textos(), QStringList{Carga_Texto(mensaje)});
        QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXCNAE WHERE DG_DISCRIMI = 'ZZ' AND DG_CODCNAE = '551'"), 1);
        return;
    }
    e.click(QStringLiteral("Boton(2)"));
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(mensaje)});
    QCOMPARE(e.valor(QStringLiteral("SELECT %1 FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'")
                         .arg(caja == 2 ? QStringLiteral("DG_MUNSOCIAL") : QStringLiteral("DG_MUNNOTIF"))),
             elegido);
}

// What the user does through the screen before Terminar.
enum class Paso { Ninguno, Borrar_Representante, Borrar_Actividad, Quitar_Principal, Borrar_Ayuda };
Q_DECLARE_METATYPE(Paso)

// The completeness flag is what the entity's rows as stored give, whoever changed them: another
// copy adds or deletes representatives and activities while the screen is open, or the user deletes
// them through it; the flag stored by the row's own store, then by an untouched Terminar, is what
// the rows give, and a gap the screen did not show is told with its list as stored. Opened again
// and stored untouched, nothing changes.
void TstDatos::completasSegunLasFilasGuardadas_data()
{
    QTest::addColumn<QString>("inicial");   // after a complete entity marked complete
    QTest::addColumn<QString>("otraCopia"); // what another copy does once the screen is open
    QTest::addColumn<Paso>("paso");
    QTest::addColumn<int>("trasPaso");      // the flag stored by the user's step (-1: no step)
    QTest::addColumn<int>("hueco");         // the gap Terminar tells (0: none)
    QTest::addColumn<int>("pagina");        // its page
    QTest::addColumn<QString>("lista");     // the list on that page, shown as stored
    QTest::addColumn<int>("marca");         // the flag stored by Terminar
    const QString sinRepresentante = QStringLiteral("DELETE FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ';"
                                                    " UPDATE DBQXDAGE SET DG_DATOSCOR = 0;");
    const QString rele = QStringLiteral("INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'MIREN ETXEBERRIA',"
                                        " '87654321', 'X');");
    const QString borraRele = QStringLiteral("DELETE FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'");
    QTest::newRow("another copy adds the only representative")
        << sinRepresentante << rele << Paso::Ninguno << -1 << 0 << 0 << "GridRele" << 1;
    QTest::newRow("another copy adds a second representative")
        << QString() << rele << Paso::Ninguno << -1 << 0 << 0 << "GridRele" << 1;
    QTest::newRow("another copy deletes the only representative")
        << QString() << borraRele << Paso::Ninguno << -1 << 5010 << 0 << "GridRele" << 0;
    QTest::newRow("another copy deletes the only activity")
        << QString() << "DELETE FROM DBQXCNAE WHERE DG_DISCRIMI = 'ZZ'" << Paso::Ninguno << -1 << 5008 << 2
        << "GridCNAE" << 0;
    QTest::newRow("another copy takes the principal mark away")
        << QString() << "UPDATE DBQXCNAE SET DG_PRINCIPAL = 0" << Paso::Ninguno << -1 << 5067 << 2 << "GridCNAE" << 0;
    QTest::newRow("another copy marks an activity principal")
        << "UPDATE DBQXCNAE SET DG_PRINCIPAL = 0; UPDATE DBQXDAGE SET DG_DATOSCOR = 0;"
        << "UPDATE DBQXCNAE SET DG_PRINCIPAL = 1" << Paso::Ninguno << -1 << 0 << 2 << "GridCNAE" << 1;
    QTest::newRow("the only representative deleted")
        << QString() << QString() << Paso::Borrar_Representante << 0 << 5010 << 0 << "GridRele" << 0;
    QTest::newRow("one of two representatives deleted")
        << rele << QString() << Paso::Borrar_Representante << 1 << 0 << 0 << "GridRele" << 1;
    QTest::newRow("the only representative deleted, another copy deleted it first")
        << QString() << borraRele << Paso::Borrar_Representante << 0 << 5010 << 0 << "GridRele" << 0;
    QTest::newRow("the only activity deleted")
        << QString() << QString() << Paso::Borrar_Actividad << 0 << 5008 << 2 << "GridCNAE" << 0;
    QTest::newRow("the principal mark taken away")
        << QString() << QString() << Paso::Quitar_Principal << 0 << 5067 << 2 << "GridCNAE" << 0;
    QTest::newRow("an aid deleted") << QString() << QString() << Paso::Borrar_Ayuda << 1 << 0 << 4 << "GridMINI" << 1;
}

void TstDatos::completasSegunLasFilasGuardadas()
{
    QFETCH(QString, inicial);
    QFETCH(QString, otraCopia);
    QFETCH(Paso, paso);
    QFETCH(int, trasPaso);
    QFETCH(int, hueco);
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(int, marca);
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta
                + "INSERT INTO DBQXMINI VALUES ('OBRAS', 2001, 'AYUNTAMIENTO', 50, 'A', ' 12345674', 'ZZ');"
                  "UPDATE DBQXDAGE SET DG_DATOSCOR = 1 WHERE DG_DISCRIMI = 'ZZ';"
                + inicial);
    QVERIFY(e.ok);
    const bool completaAlAbrir = Marca_Guardada(e);
    FrmDatos *d = abrir(e);
    QVERIFY(d);
    if (!otraCopia.isEmpty())
        QVERIFY(Otra_Copia_Cambia_Filas(e, otraCopia));
    const QString cuentaRele = QStringLiteral("SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'");
    const QString cuentaCnae = QStringLiteral("SELECT count(*) FROM DBQXCNAE WHERE DG_DISCRIMI = 'ZZ'");
    e.msg().limpiar();
    e.errores().clear();
    switch (paso) {
    case Paso::Ninguno:
        break;
    case Paso::Borrar_Representante:
    case Paso::Borrar_Actividad:
    case Paso::Borrar_Ayuda: {
        const int pag = paso == Paso::Borrar_Representante ? 0 : paso == Paso::Borrar_Actividad ? 2 : 4;
        const QString grid = paso == Paso::Borrar_Representante ? QStringLiteral("GridRele")
                             : paso == Paso::Borrar_Actividad   ? QStringLiteral("GridCNAE")
                                                                : QStringLiteral("GridMINI");
        const QString boton = paso == Paso::Borrar_Representante ? QStringLiteral("BotRepr(2)")
                              : paso == Paso::Borrar_Actividad   ? QStringLiteral("BotCNAE(2)")
                                                                 : QStringLiteral("BotMini(2)");
        e.paginaDatos(pag);
        const int filas = e.w<GridEX>(grid)->filas();
        e.celda(grid, filas, 3);
        e.msg().responder(clsMensaje::Si);
        e.click(boton);
        const QString tabla = paso == Paso::Borrar_Representante ? QStringLiteral("DBQXRELE")
                              : paso == Paso::Borrar_Actividad   ? QStringLiteral("DBQXCNAE")
                                                                 : QStringLiteral("DBQXMINI");
        const QString clave = paso == Paso::Borrar_Ayuda ? QStringLiteral("MI_DISCRIMI") : QStringLiteral("DG_DISCRIMI");
        QCOMPARE(e.w<GridEX>(grid)->filas(), e.cuenta(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 'ZZ'").arg(tabla, clave)));
        // A row another copy deleted first is told once, by the common notice that nothing was
        // deleted, after the question.
        if (!otraCopia.isEmpty())
            qxtest::Borrado_Avisado(e, 1, QStringLiteral("C"), 42);
        QCOMPARE(e.errores().count(), 0);
        break;
    }
    case Paso::Quitar_Principal:
        e.paginaDatos(2);
        e.celda(QStringLiteral("GridCNAE"), 1, 3);
        e.click(QStringLiteral("BotCNAE(1)"));
        QVERIFY(e.w<QCheckBox>(QStringLiteral("ChkPrin"))->isChecked());
        e.click(QStringLiteral("ChkPrin"));
        e.click(QStringLiteral("BotCNAE(3)"));
        QVERIFY(!e.w(QStringLiteral("FrameCNAE"))->isVisible());
        QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXCNAE WHERE DG_PRINCIPAL <> 0"), 0);
        break;
    }
    if (trasPaso >= 0) {
        QCOMPARE(Marca_Guardada(e), trasPaso);
        QCOMPARE(ModVaCo::gtEntidad.DG_DATOSCOR, bool(trasPaso));
        QCOMPARE(FrmDept::Datos_Entidad_Correctos(), std::optional(bool(trasPaso)));
    } else if (otraCopia.isEmpty()) {
        QCOMPARE(Marca_Guardada(e), int(completaAlAbrir));
    }
    QCOMPARE(e.msg().cuenta(), paso == Paso::Ninguno || paso == Paso::Quitar_Principal ? 0
                               : otraCopia.isEmpty()                                 ? 1
                                                                                     : 2);

    // Terminar untouched. A gap is told with the page's list as stored; "no" stays on it.
    e.paginaDatos(pagina == 4 ? 0 : 4);
    e.msg().limpiar();
    if (hueco) {
        e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
        e.click(QStringLiteral("Boton(2)"));
        QVERIFY(!e.msg().mostrados().isEmpty());
        QCOMPARE(e.msg().mostrados().first().texto, Carga_Texto(hueco));
        QCOMPARE(d->Ventana(), pagina);
        QCOMPARE(e.w<GridEX>(lista)->filas(), e.cuenta(lista == u"GridRele" ? cuentaRele : cuentaCnae));
        if (lista == u"GridCNAE" && hueco != 5008)
            QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(49)"))->text(), QString());
        e.msg().limpiar();
        e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    }
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.msg().cuenta(), hueco ? 2 : 0);
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(Marca_Guardada(e), marca);
    QCOMPARE(ModVaCo::gtEntidad.DG_DATOSCOR, bool(marca));
    QCOMPARE(FrmDept::Datos_Entidad_Correctos(), std::optional(bool(marca)));
    QCOMPARE(e.errores().count(), 0);

    // Opened again and stored untouched: nothing changes.
    const QStringList tablas{QStringLiteral("DBQXDAGE"), QStringLiteral("DBQXRELE"), QStringLiteral("DBQXCNAE"),
                             QStringLiteral("DBQXMINI")};
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), tablas);
    QVERIFY(abrir(e));
    e.msg().limpiar();
    if (hueco)
        e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.msg().cuenta(), hueco ? 2 : 0);
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), tablas)), QStringList{});
}

// A representative taken from the picker: page 1's list then shows the representatives as the
// picker read them, another copy's included.
void TstDatos::representantesTrasElegirUno()
{
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta);
    QVERIFY(e.ok);
    QVERIFY(abrir(e));
    QCOMPARE(e.w<GridEX>(QStringLiteral("GridRele"))->filas(), 1);
    QVERIFY(Otra_Copia_Cambia_Filas(e, QStringLiteral("INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ',"
                                                      " 'MIREN ETXEBERRIA', '87654321', 'X')")));
    e.paginaDatos(1);
    // Cancelled: nothing taken, the list as it was.
    qxtest::EnDialogo([](QWidget *dialogo) {
        QCOMPARE(dialogo->findChild<GridEX *>(QStringLiteral("GridRE"))->filas(), 2);
        qxtest::Usuario(dialogo).click(QStringLiteral("Boton(1)"));
    });
    e.click(QStringLiteral("Boton(6)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(29)")), QStringLiteral("ANE URIARTE"));
    QCOMPARE(e.w<GridEX>(QStringLiteral("GridRele"))->filas(), 1);
    qxtest::EnDialogo([](QWidget *dialogo) {
        qxtest::Usuario u(dialogo);
        u.celda(QStringLiteral("GridRE"), 2, 1);
        u.click(QStringLiteral("Boton(0)"));
    });
    e.click(QStringLiteral("Boton(6)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(29)")), QStringLiteral("MIREN ETXEBERRIA"));
    auto *lista = e.w<GridEX>(QStringLiteral("GridRele"));
    QCOMPARE(lista->filas(), 2);
    QVERIFY(lista->buscarFila(4, QStringLiteral("87654321")) > 0);
    QCOMPARE(e.textos(), QStringList{});
}

void TstDatos::entidadBorradaYOtraConSuClave_data()
{
    using Cajas = QList<QPair<int, QString>>;
    QTest::addColumn<QString>("accion"); // what the user does once the other copy is done
    QTest::addColumn<int>("pagina");     // of the general-data screen open meanwhile; -1 none
    QTest::addColumn<QString>("botones"); // the editor whose row is added or deleted
    QTest::addColumn<Cajas>("cajas");
    QTest::addColumn<bool>("vuelve"); // then the entity list, with no current entity
    QTest::addColumn<int>("aviso");   // the common notice: 41 a store, 42 a delete, 45 rows read again
    QTest::newRow("entity list: the entity deleted") << "borrar entidad" << -1 << QString() << Cajas{} << false << 42;
    QTest::newRow("Terminar") << "grabar" << 0 << QString() << Cajas{{1, "CALLE BERRIA 9"}} << true << 41;
    QTest::newRow("representative added") << "grabar" << 0 << "BotRepr"
                                          << Cajas{{4, "MIREN ETXEBERRIA"}, {5, "87654321"}, {37, "X"}} << false << 41;
    QTest::newRow("activity added") << "grabar" << 2 << "BotCNAE" << Cajas{{14, "722"}, {15, "PROGRAMAS"}} << false
                                    << 41;
    QTest::newRow("representative deleted") << "borrar fila" << 0 << "BotRepr" << Cajas{} << true << 42;
    QTest::newRow("activity deleted") << "borrar fila" << 2 << "BotCNAE" << Cajas{} << true << 42;
    QTest::newRow("de-minimis aid deleted") << "borrar fila" << 4 << "BotMini" << Cajas{} << true << 42;
    QTest::newRow("general data opened") << "abrir" << -1 << QString() << Cajas{} << true << 45;
    QTest::newRow("Terminar, whose check reads the activities") << "terminar" << 2 << QString() << Cajas{} << true
                                                                << 41;
    QTest::newRow("a list read again by a click") << "releer" << 0 << "GridRele" << Cajas{} << true << 45;
    QTest::newRow("representative picker") << "elegir" << 1 << QString() << Cajas{} << true << 45;
}

// The entity ZZ, with its rows, shown (chosen, in the entity list, or its general data open)
// while another copy of the program deletes it with its rows and stores another entity under the
// same identification number and discriminator, with rows of its own. Deleting the entity or a
// row of it, storing it or a row, opening its general data or the representative picker,
// Terminar's check of its rows (the other entity's activity, not marked principal, would be a
// gap) or a list read again is told once by the common notice that another copy deleted the
// entity, with no error box; nothing of the other entity and its rows changes, and
// no list shows them as this entity's. Deletes, reads and Terminar go back to the entity list, which
// lists the other entity, with no entity current; a refused row keeps its editor's frame with what
// was typed, over an empty list.
void TstDatos::entidadBorradaYOtraConSuClave()
{
    QFETCH(QString, accion);
    QFETCH(int, pagina);
    QFETCH(QString, botones);
    using Cajas = QList<QPair<int, QString>>;
    QFETCH(Cajas, cajas);
    QFETCH(bool, vuelve);
    QFETCH(int, aviso);
    Escenario e(QString::fromLatin1(kEntidad) + kFilas + kCompleta
                + "INSERT INTO DBQXMINI VALUES ('OBRAS', 2001, 'AYUNTAMIENTO', 50, 'A', ' 12345674', 'ZZ');");
    QVERIFY(e.ok);
    if (accion == u"releer") {
        // The list read again while another program holds the file, the lock question answered
        // Cancelar.
        QVERIFY(abrir(e));
        QVERIFY(e.listaSinLeer(botones, QStringLiteral("BotRepr")));
        e.msg().limpiar();
    } else if (pagina >= 0) {
        QVERIFY(abrir(e));
        e.paginaDatos(pagina);
        if (accion == u"grabar" && !botones.isEmpty())
            e.click(botones + QStringLiteral("(0)"));
        for (const auto &[caja, texto] : cajas)
            e.escribir(QStringLiteral("Dato(%1)").arg(caja), texto);
    } else {
        QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
        if (accion == u"borrar entidad") {
            e.click(QStringLiteral("Barra(3)"));
            auto *lista = e.w<GridEX>(QStringLiteral("Entidades"));
            e.celda(QStringLiteral("Entidades"), lista->buscarFila(3, QStringLiteral("ZZ")), 2);
        }
    }
    const QStringList tablas{QStringLiteral("DBQXDAGE"), QStringLiteral("DBQXRELE"), QStringLiteral("DBQXCNAE"),
                             QStringLiteral("DBQXMINI")};
    QStringList delOtro;
    QVERIFY(qxtest::En_Otra_Copia([&] {
        return e.sql(QStringLiteral("DELETE FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ';"
                                    " DELETE FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ';"
                                    " DELETE FROM DBQXCNAE WHERE DG_DISCRIMI = 'ZZ';"
                                    " DELETE FROM DBQXMINI WHERE MI_DISCRIMI = 'ZZ';"
                                    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL,"
                                    " DG_DEPARTAMENTO, DG_FJE, DG_ESTADO)"
                                    " VALUES ('A', ' 12345674', 'ZZ', 'DE LA OTRA COPIA', '', 'A', 'A');"
                                    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'DE LA OTRA', '22222222', 'J');"
                                    "INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '281', 'ESTRUCTURAS', %1);"
                                    "INSERT INTO DBQXMINI VALUES ('DE LA OTRA', 2002, 'DIPUTACION', 70, 'A',"
                                    " ' 12345674', 'ZZ');")
                         .arg(accion == u"terminar" ? 0 : 1));
    }));
    const int antes = e.msg().cuenta();
    delOtro = qxtest::Foto(e, QStringLiteral("BASGEN"), tablas);
    if (accion == u"grabar") {
        e.click(botones.isEmpty() ? QStringLiteral("Boton(2)") : botones + QStringLiteral("(3)"));
    } else if (accion == u"borrar fila") {
        e.msg().responder(clsMensaje::Si);
        e.click(botones + QStringLiteral("(2)"));
    } else if (accion == u"borrar entidad") {
        e.msg().responder({clsMensaje::Si, clsMensaje::Si});
        e.click(QStringLiteral("Boton(3)"));
    } else if (accion == u"abrir") {
        e.click(QStringLiteral("Barra(1,1)"));
    } else if (accion == u"elegir") {
        // No picker opens, listing the other entity's representatives.
        QCOMPARE(qxtest::EnCadaDialogo([&] { e.click(QStringLiteral("Boton(6)")); },
                                       [](QWidget *) {}, QStringLiteral("Boton(1)")),
                 QStringList());
    } else if (accion == u"terminar") {
        e.msg().responder(clsMensaje::No);
        e.click(QStringLiteral("Boton(2)"));
    } else {
        e.click(botones);
    }
    qxtest::Borrado_Avisado(e, antes, QStringLiteral("C"), aviso);
    QVERIFY(!delOtro.isEmpty());
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASGEN"), tablas)), QStringList());
    if (accion == u"grabar" && !botones.isEmpty()) {
        // The frame keeps what was typed, over a list that shows none of the other entity's rows.
        QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
        for (const auto &[caja, texto] : cajas)
            QCOMPARE(e.texto(QStringLiteral("Dato(%1)").arg(caja)), texto);
        QCOMPARE(e.w<GridEX>(pagina == 0 ? QStringLiteral("GridRele") : QStringLiteral("GridCNAE"))->filas(), 0);
        return;
    }
    if (vuelve) {
        QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
        QTRY_VERIFY(!e.mdi()->findChild<FrmDept *>());
    }
    // The entity list shows the entities stored; the one deleted is no longer current.
    auto *lista = e.w<GridEX>(QStringLiteral("Entidades"));
    QVERIFY(lista && lista->isVisible());
    QCOMPARE(lista->filas(), 2);
    QCOMPARE(lista->valor(lista->buscarFila(3, QStringLiteral("ZZ")), 4).toString(), QStringLiteral("DE LA OTRA COPIA"));
    QCOMPARE(ModVaCo::gtEntidad.DG_NIF, QString());
    QCOMPARE(e.mdi()->textoEntidad(), QString());
}

QX_TEST(TstDatos)
#include "tst_datos.moc"
