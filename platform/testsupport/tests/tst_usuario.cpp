// The user's hands refuse what a person cannot do and do what a person does: a control outside
// the window, covered, disabled or behind a modal window cannot be clicked; typing goes through
// the keys to the focused box; a list's cell takes a value through its editor.
#include "platform/db/RowIdentity.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/GridEX.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QVBoxLayout>

using qxtest::Usuario;

namespace {

// A window of 300x200 with a box, a button inside it, one half outside, one covered by a label.
struct Ventana {
    QWidget w;
    QLineEdit *caja = new QLineEdit(&w);
    QLineEdit *otra = new QLineEdit(&w);
    QPushButton *dentro = new QPushButton(QStringLiteral("Dentro"), &w);
    QPushButton *fuera = new QPushButton(QStringLiteral("Fuera"), &w);
    QPushButton *tapado = new QPushButton(QStringLiteral("Tapado"), &w);
    int pulsado = 0;
    Ventana()
    {
        w.setObjectName(QStringLiteral("Ventana"));
        w.setFixedSize(300, 200);
        caja->setObjectName(QStringLiteral("Caja"));
        caja->setGeometry(10, 10, 120, 24);
        otra->setObjectName(QStringLiteral("Otra"));
        otra->setGeometry(140, 10, 120, 24);
        dentro->setObjectName(QStringLiteral("Dentro"));
        dentro->setGeometry(10, 50, 80, 30);
        fuera->setObjectName(QStringLiteral("Fuera"));
        fuera->setGeometry(250, 160, 80, 30);
        tapado->setObjectName(QStringLiteral("Tapado"));
        tapado->setGeometry(100, 50, 80, 30);
        auto *encima = new QLabel(QStringLiteral("encima"), &w);
        encima->setObjectName(QStringLiteral("Encima"));
        encima->setAutoFillBackground(true);
        encima->setGeometry(90, 40, 100, 50);
        QObject::connect(dentro, &QPushButton::clicked, [this] { ++pulsado; });
        w.show();
        (void)QTest::qWaitForWindowExposed(&w);
    }
};

// A dialog that Escape closes, or that takes Escape as nothing; with a cancel button or without.
class Dialogo : public QDialog {
public:
    Dialogo(QWidget *padre, bool escape, bool cancelar) : QDialog(padre), m_escape(escape)
    {
        setObjectName(QStringLiteral("Dialogo"));
        setModal(true);
        if (cancelar) {
            auto *boton = new QPushButton(QStringLiteral("Cancelar"), this);
            boton->setObjectName(QStringLiteral("Cancelar"));
            boton->setGeometry(10, 10, 90, 30);
            QObject::connect(boton, &QPushButton::clicked, this, [this] { done(Rejected); });
        }
        resize(200, 100);
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Escape && !m_escape)
            return;
        QDialog::keyPressEvent(e);
    }

private:
    bool m_escape;
};

// Set in the copy of this program that clickRehusado runs to see its own failures.
constexpr const char *kRehusar = "QX_USUARIO_REHUSAR";

} // namespace

class TstUsuario : public QObject {
    Q_OBJECT
private slots:
    void inalcanzable_data();
    void inalcanzable();
    void clickYEscritura();
    void elegirEnLaLista();
    void clickRehusado_data();
    void clickRehusado();
    void clickRehusadoNombraElControl();
    void detrasDeUnDialogo();
    void dejarUnDialogo_data();
    void dejarUnDialogo();
    void dialogoMiradoSinDejar();
    void celdaPorSuEditor();
    void eligeDeUnaLista();
    void escribeTrasLoPendiente();
    void elegirYTeclearEnUnDialogo();
};

void TstUsuario::inalcanzable_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("por");
    QTest::newRow("dentro") << "Dentro" << "";
    QTest::newRow("medio fuera") << "Fuera" << "outside its window's visible area";
    QTest::newRow("tapado") << "Tapado" << "Encima is drawn over it";
    QTest::newRow("desactivado") << "Caja" << "disabled";
    QTest::newRow("oculto") << "Otra" << "not shown";
}

void TstUsuario::inalcanzable()
{
    QFETCH(QString, control);
    QFETCH(QString, por);
    Ventana v;
    v.caja->setEnabled(false);
    v.otra->hide();
    const QString razon = Usuario::Inalcanzable(v.w.findChild<QWidget *>(control));
    if (por.isEmpty())
        QCOMPARE(razon, QString());
    else
        QVERIFY2(razon.contains(por), qPrintable(razon));
    // The layout check finds the same control outside the window.
    QCOMPARE(qxtest::outsideControls(&v.w).size(), 1);
    QVERIFY(qxtest::outsideControls(&v.w).first().startsWith(QStringLiteral("Ventana/Fuera")));
}

// A click presses a button once; typing replaces what a box holds, accents included, and Tab
// moves on.
void TstUsuario::clickYEscritura()
{
    Ventana v;
    Usuario u(&v.w);
    u.click(QStringLiteral("Dentro"));
    QCOMPARE(v.pulsado, 1);
    v.caja->setText(QStringLiteral("VIEJO"));
    u.escribir(QStringLiteral("Caja"), QStringLiteral("Ibáñez 'Ñ'"));
    QCOMPARE(v.caja->text(), QStringLiteral("Ibáñez 'Ñ'"));
    QCOMPARE(Usuario::enfocado(), QStringLiteral("Caja"));
    Usuario::tab();
    QCOMPARE(Usuario::enfocado(), QStringLiteral("Otra"));
    u.escribir(QStringLiteral("Caja"), QString());
    QCOMPARE(v.caja->text(), QString());
}

// A drop-down list opened with a click takes the item clicked in it.
void TstUsuario::elegirEnLaLista()
{
    Ventana v;
    auto *lista = new QComboBox(&v.w);
    lista->setObjectName(QStringLiteral("Lista"));
    lista->setGeometry(10, 100, 120, 24);
    lista->addItems({QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")});
    lista->setCurrentIndex(-1);
    lista->show();
    Usuario u(&v.w);
    u.elegir(QStringLiteral("Lista"), QStringLiteral("Tres"));
    QCOMPARE(lista->currentIndex(), 2);
    QVERIFY(!lista->view()->isVisible());
    u.elegir(QStringLiteral("Lista"), QStringLiteral("Uno"));
    QCOMPARE(lista->currentIndex(), 0);
}

void TstUsuario::clickRehusado_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("medio fuera") << "Fuera";
    QTest::newRow("tapado") << "Tapado";
    QTest::newRow("desactivado") << "Dentro";
    QTest::newRow("oculto") << "Oculto";
    QTest::newRow("recortado por su marco") << "Recortado";
}

// Run only by clickRehusadoNombraElControl, in a copy of this program: each row's click must fail
// and press nothing; the count of buttons pressed is told for the caller to read.
void TstUsuario::clickRehusado()
{
    if (!qEnvironmentVariableIsSet(kRehusar))
        QSKIP("run by clickRehusadoNombraElControl");
    QFETCH(QString, control);
    Ventana v;
    v.dentro->setEnabled(false);
    auto *oculto = new QPushButton(QStringLiteral("Oculto"), &v.w);
    oculto->setObjectName(QStringLiteral("Oculto"));
    oculto->setGeometry(10, 90, 80, 20);
    oculto->hide();
    // A frame inside the window that shows only the top half of its button.
    auto *marco = new QFrame(&v.w);
    marco->setObjectName(QStringLiteral("Marco"));
    marco->setGeometry(10, 110, 120, 40);
    auto *recortado = new QPushButton(QStringLiteral("Recortado"), marco);
    recortado->setObjectName(QStringLiteral("Recortado"));
    recortado->setGeometry(10, 20, 80, 40);
    marco->show();
    int pulsados = 0;
    for (QPushButton *b : v.w.findChildren<QPushButton *>())
        QObject::connect(b, &QPushButton::clicked, [&pulsados] { ++pulsados; });
    Usuario(&v.w).click(control);
    qInfo("pulsados: %d", pulsados);
}

// A click a person cannot make fails the test naming the control, its path in the window, and
// why; nothing is pressed.
void TstUsuario::clickRehusadoNombraElControl()
{
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QString::fromLatin1(kRehusar), QStringLiteral("1"));
    p.setProcessEnvironment(entorno);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("clickRehusado")});
    QVERIFY(p.waitForFinished(60000));
    const QString salida = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QCOMPARE(p.exitCode(), 1);
    const QStringList esperados{
        QStringLiteral("a person cannot click Ventana/Fuera: it lies partly outside its window's visible area"),
        QStringLiteral("a person cannot click Ventana/Tapado: Ventana/Encima is drawn over it"),
        QStringLiteral("a person cannot click Ventana/Dentro: it is disabled"),
        QStringLiteral("a person cannot click Ventana/Oculto: it is not shown"),
        QStringLiteral("a person cannot click Ventana/Marco/Recortado: it lies partly outside its window's visible area"),
    };
    for (const QString &e : esperados)
        QVERIFY2(salida.contains(e), qPrintable(e + QStringLiteral("\n--- not in ---\n") + salida));
    QCOMPARE(salida.count(QStringLiteral("pulsados: 0")), esperados.size());
}

// Behind an open modal dialog nothing of the window can be reached.
void TstUsuario::detrasDeUnDialogo()
{
    Ventana v;
    QDialog d(&v.w);
    d.setObjectName(QStringLiteral("Dialogo"));
    d.setWindowTitle(QStringLiteral("Aviso"));
    d.setModal(true);
    d.show();
    (void)QTest::qWaitForWindowExposed(&d);
    QVERIFY(Usuario::Inalcanzable(v.dentro).contains(QStringLiteral("\"Aviso\"")));
    QCOMPARE(qxtest::Dejar(&d), QString());
    QCOMPARE(Usuario::Inalcanzable(v.dentro), QString());
}

void TstUsuario::dejarUnDialogo_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("cancelar");
    QTest::addColumn<QString>("queda");
    QTest::newRow("por Escape") << true << false << "";
    QTest::newRow("por su botón de cancelar") << false << true << "";
    QTest::newRow("sin salida") << false << false << "Dialogo stays open after Escape";
}

// Leaving a dialog: Escape, then its cancel button; one that stays open says so.
void TstUsuario::dejarUnDialogo()
{
    QFETCH(bool, escape);
    QFETCH(bool, cancelar);
    QFETCH(QString, queda);
    Ventana v;
    Dialogo d(&v.w, escape, cancelar);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(qxtest::Dejar(&d, cancelar ? QStringLiteral("Cancelar") : QString()), queda);
    QCOMPARE(d.isVisible(), !queda.isEmpty());
}

// An inventory that looks at a modal dialog and never leaves it through mirarModal names it.
void TstUsuario::dialogoMiradoSinDejar()
{
    Ventana v;
    Dialogo d(&v.w, true, false);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    qxtest::Revision r;
    r.mirar(&d, QStringLiteral("Dialogo lleno"));
    QCOMPARE(r.sinMirar({}), QStringList{QStringLiteral("Dialogo not left")});
    r.mirarModal(&d, QStringLiteral("Dialogo"));
    QCOMPARE(r.sinMirar({}), QStringList());
}

// A value typed into a cell through its editor, Enter taking it: the list holds it as typed.
void TstUsuario::celdaPorSuEditor()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("lista.sdb"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lista"));
        db.setDatabaseName(ruta);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE T (N INTEGER PRIMARY KEY, NOMBRE TEXT)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO T VALUES (1, 'UNO'), (2, 'DOS')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lista"));
    QWidget w;
    w.setFixedSize(400, 300);
    auto *g = new GridEX(&w);
    g->setObjectName(QStringLiteral("GridEX"));
    g->setGeometry(10, 10, 380, 280);
    g->setBaseDatos(ruta);
    g->setOrigen(QStringLiteral("SELECT N, NOMBRE, %1 FROM T ORDER BY N").arg(db::identityColumn(QStringLiteral("T"))));
    QVERIFY(g->Reenlazar());
    g->setTablaEdicion(QStringLiteral("T"), {QStringLiteral("N")});
    g->setEdicionEnLinea(true);
    g->setPermitirModificar(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Usuario u(&w);
    u.editarCelda(QStringLiteral("GridEX"), 2, 2, QStringLiteral("Dós"), Qt::Key_Return);
    QCOMPARE(g->valor(2, 2).toString(), QStringLiteral("Dós"));
    u.celda(QStringLiteral("GridEX"), 1, 2);
    QCOMPARE(g->filaActual(), 1);
}

// A drop-down list opens on a click and takes the item clicked, as the list's own signal tells.
void TstUsuario::eligeDeUnaLista()
{
    QWidget w;
    w.setFixedSize(300, 200);
    auto *c = new QComboBox(&w);
    c->setObjectName(QStringLiteral("Lista"));
    c->setGeometry(10, 10, 200, 24);
    c->addItems({QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")});
    c->setCurrentIndex(-1);
    int elegida = -1;
    QObject::connect(c, &QComboBox::activated, [&](int i) { elegida = i; });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Usuario u(&w);
    u.elegir(QStringLiteral("Lista"), QStringLiteral("Dos"));
    QCOMPARE(elegida, 1);
    QCOMPARE(c->currentIndex(), 1);
    QVERIFY(!c->view()->isVisible());
}

// What the window set off before the user types (a refused box given the focus back, then its
// text selected) has happened when the keys arrive: the typed text replaces the selection whole.
void TstUsuario::escribeTrasLoPendiente()
{
    Ventana v;
    Campos::Resaltar(v.caja, true);
    ComprobacionSalida::Instalar(v.caja, [c = v.caja] {
        if (c->text() == u"123")
            return true;
        c->setText(QStringLiteral("0"));
        c->selectAll();
        return false;
    });
    Usuario u(&v.w);
    u.escribir(QStringLiteral("Caja"), QStringLiteral("5"));
    u.enfocar(QStringLiteral("Otra"));
    QCOMPARE(Usuario::enfocado(), QStringLiteral("Caja"));
    u.escribir(QStringLiteral("Caja"), QStringLiteral("123"));
    QCOMPARE(v.caja->text(), QStringLiteral("123"));
}

// A drop-down list's item chosen as a person chooses it, and the first keys typed into a dialog
// just opened reach the dialog.
void TstUsuario::elegirYTeclearEnUnDialogo()
{
    Ventana v;
    QDialog d(&v.w);
    d.setObjectName(QStringLiteral("Dialogo"));
    auto *caja = new QLineEdit(&d);
    caja->setObjectName(QStringLiteral("Caja"));
    auto *lista = new QComboBox(&d);
    lista->setObjectName(QStringLiteral("Lista"));
    lista->addItems({QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2004")});
    lista->setCurrentIndex(-1);
    auto *l = new QVBoxLayout(&d);
    l->addWidget(caja);
    l->addWidget(lista);
    int elegidas = 0;
    QObject::connect(lista, &QComboBox::activated, [&] { ++elegidas; });
    QString tecleado;
    qxtest::EnDialogo([&](QWidget *dialogo) {
        Usuario u(dialogo);
        Usuario::teclear(QStringLiteral("123"));
        tecleado = caja->text();
        u.elegir(QStringLiteral("Lista"), QStringLiteral("2003"));
    });
    d.exec();
    QCOMPARE(tecleado, QStringLiteral("123"));
    QCOMPARE(lista->currentText(), QStringLiteral("2003"));
    QCOMPARE(elegidas, 1);
}

QX_TEST(TstUsuario)
#include "tst_usuario.moc"
