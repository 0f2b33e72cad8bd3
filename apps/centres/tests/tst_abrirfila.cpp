// WQ04's other documents opened from page 5's list (Modificar) as they are stored now, whatever
// another copy of the program did to the document or to its application since the list was read,
// and while another program holds the file as the user opens one.
#include "apps/centres/tests/ProgramaWQ.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

using wqtest::Descripciones;
using wqtest::EnDocumentos;
using wqtest::ProgramaWQ;

namespace {

const QStringList kTablas{QStringLiteral("DBQXWQPR"), QStringLiteral("DBQXWQOD")};

// What happens to document 2 "ESCRITURAS" of the application (wqtest::Con_Documentos) after page 5
// read its list, before the user opens it.
enum class Otra {
    Nada,
    Cambia,           // another copy describes it anew where it stands: it comes first in the list
    Borra,            // another copy deletes it
    Recrea,           // another copy deletes it and adds its own under number 2
    Borra_Solicitud,  // another copy deletes the application with its documents
    Recrea_Solicitud, // and stores the entity's application of its own, number 1, with a document 1
    Retiene,          // another program holds the file as it is opened; the wait answered Cancelar
    Suelta,           // the same, the file let go of as the question shows
};

bool Otra_Copia(const qxtest::Escenario &e, Otra otra)
{
    const QString base = QStringLiteral("BASWQ");
    return qxtest::En_Otra_Copia([&] {
        switch (otra) {
        case Otra::Cambia:
            return e.sql(base, QStringLiteral("UPDATE DBQXWQOD SET QXODDES = 'ACTA DEL OTRO' WHERE QXODIDDOC = 2"));
        case Otra::Borra:
        case Otra::Recrea:
            return e.sql(base, QStringLiteral("DELETE FROM DBQXWQOD WHERE QXODIDDOC = 2"))
                && (otra == Otra::Borra
                    || e.sql(base, QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ',"
                                                  " '2004', 0, 1, 2, 1, 'DEL OTRO');")));
        case Otra::Borra_Solicitud:
        case Otra::Recrea_Solicitud:
            return e.sql(base, QStringLiteral("DELETE FROM DBQXWQOD; DELETE FROM DBQXWQPR;"))
                && (otra == Otra::Borra_Solicitud
                    || e.sql(base, wqtest::Solicitud(2)
                                       + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12',"
                                                        " 'WQ', '2004', 0, 1, 1, 1, 'DEL OTRO');")));
        default:
            return true;
        }
    });
}

} // namespace

class TstAbrirFila : public QObject {
    Q_OBJECT
private slots:
    void abrirDocumento_data();
    void abrirDocumento();
};

void TstAbrirFila::abrirDocumento_data()
{
    QTest::addColumn<int>("otra");
    QTest::addColumn<QString>("mostrada"); // the description the dialog shows; empty: no dialog opens
    QTest::addColumn<int>("aviso");        // the common text of what was not done; 0 for none
    QTest::addColumn<QStringList>("lista"); // the documents page 5 then lists
    QTest::newRow("untouched") << int(Otra::Nada) << "ESCRITURAS" << 0
                               << QStringList{"BALANCE 2003", "ESCRITURAS"};
    QTest::newRow("changed where it stands") << int(Otra::Cambia) << "ACTA DEL OTRO" << 0
                                             << QStringList{"ACTA DEL OTRO", "BALANCE 2003"};
    QTest::newRow("deleted") << int(Otra::Borra) << QString() << 43 << QStringList{"BALANCE 2003"};
    QTest::newRow("deleted and stored again") << int(Otra::Recrea) << QString() << 43
                                              << QStringList{"BALANCE 2003", "DEL OTRO"};
    QTest::newRow("its application deleted") << int(Otra::Borra_Solicitud) << QString() << 45 << QStringList();
    QTest::newRow("its application deleted and stored again")
        << int(Otra::Recrea_Solicitud) << QString() << 45 << QStringList();
    QTest::newRow("file held, Cancelar") << int(Otra::Retiene) << QString() << 0 << QStringList();
    // Cancelar: the action leaves the file alone, let go of or not: the list is not read either.
    QTest::newRow("file held, let go of before Cancelar") << int(Otra::Suelta) << QString() << 0 << QStringList();
}

// The stored application open on page 5, its list showing documents 1 "BALANCE 2003" and 2
// "ESCRITURAS", document 2 chosen; then another copy of the program changes or deletes it, or its
// application, or another program holds the file, and the user presses Modificar. A document still
// stored opens as it is stored now: every box of the dialog shows it so, the list behind it too,
// and Aceptar untouched writes nothing but what is stored. One gone opens nothing: told once (43)
// over the list read again, and page 5 stays; its application gone is told once (45) and the pages
// go back to the application window, nothing of the other copy's rows changed. With the file held
// and the wait answered Cancelar (also when it was let go of as the question showed) nothing opens
// and nothing more than the question is told; once the file is free the document opens as stored.
void TstAbrirFila::abrirDocumento()
{
    QFETCH(int, otra);
    QFETCH(QString, mostrada);
    QFETCH(int, aviso);
    QFETCH(QStringList, lista);
    const Otra o = Otra(otra);
    const bool retenida = o == Otra::Retiene || o == Otra::Suelta;
    const bool vuelve = o == Otra::Borra_Solicitud || o == Otra::Recrea_Solicitud;
    EnDocumentos documentos;
    QVERIFY(documentos.ok);
    ProgramaWQ &p = documentos.p;
    GridEX *g = documentos.g;
    p.u.celda("GridOD", g->buscarFila(9, 2), 11);
    QCOMPARE(g->valor(9).toInt(), 2);
    QVERIFY(Otra_Copia(p.e, o));
    const QStringList guardado = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
    const QString bloqueado = Textos::Texto_Comun(6, QStringLiteral("C"));
    std::optional<qxtest::Bloqueo> bloqueo;
    if (retenida) {
        QVERIFY(bloqueo.emplace(p.v->estado().baseWQ()).ok);
        MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
            if (o == Otra::Suelta && m.titulo == bloqueado)
                bloqueo->soltar();
        });
        p.e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar});
    }
    p.e.msg().limpiar();
    struct Mostrado {
        QString descripcion, numero, tipo;
        QStringList lista;
        int numeroListado = 0;
    };
    std::optional<Mostrado> visto;
    bool solicitud = false; // the application window the pages went back to
    const QStringList dialogos = qxtest::EnCadaDialogo(
        [&] { p.u.click("Boton(5)"); },
        [&](QWidget *d) {
            qxtest::Usuario du(d);
            if (d->objectName() == u"FrmProy") {
                solicitud = true;
                du.click("Boton(3)");
                return;
            }
            visto = Mostrado{du.w<QPlainTextEdit>("QXODDES")->toPlainText(), du.w<QLineEdit>("QXODIDDOC")->text(),
                             du.w<QLabel>("LblProyecto")->text(), Descripciones(g), g->valor(9).toInt()};
            du.click("Boton(0)");
        },
        QStringLiteral("Boton(1)"));
    MensajesPrueba::alMostrarse({});
    bloqueo.reset();
    QTRY_COMPARE(solicitud || !vuelve, true);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(p.e.errores().count(), 0);
    QCOMPARE(dialogos.count(QStringLiteral("FrmOD")), mostrada.isEmpty() ? 0 : 1);
    QCOMPARE(visto.has_value(), !mostrada.isEmpty());
    if (visto) {
        QCOMPARE(visto->descripcion, mostrada);
        QCOMPARE(visto->numero, QStringLiteral("2"));
        QCOMPARE(visto->tipo, ModUtil::Carga_Texto(4));
        QCOMPARE(visto->lista, lista);
        QCOMPARE(visto->numeroListado, 2);
    }
    // Whatever opened or not, nothing of what is stored changed.
    QCOMPARE(qxtest::Cambios(guardado, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
    if (visto) {
        QCOMPARE(p.e.msg().cuenta(), 0);
        QCOMPARE(p.valor("SELECT QXODDES FROM DBQXWQOD WHERE QXODIDDOC = 2"), mostrada);
        QCOMPARE(Descripciones(g), lista);
        QCOMPARE(g->valor(9).toInt(), 2);
        return;
    }
    if (aviso) {
        qxtest::Borrado_Avisado(p.e, 0, QStringLiteral("C"), aviso);
    } else {
        QVERIFY(p.e.msg().cuenta() > 0);
        for (const auto &m : p.e.msg().mostrados())
            QCOMPARE(m.titulo, bloqueado);
    }
    if (vuelve) {
        QCOMPARE(p.numeroPagina(), 0);
        QVERIFY(p.barraActiva());
        return;
    }
    QCOMPARE(p.numeroPagina(), 5);
    QCOMPARE(g->leida(), !retenida);
    QCOMPARE(Descripciones(g), lista);
    QCOMPARE(p.u.w<QPushButton>("Boton(5)")->isEnabled(), !lista.isEmpty());
    if (!retenida)
        return;
    // The file free, a click on the list reads it where it could not be read, and document 2
    // opens as stored.
    p.e.msg().limpiar();
    if (!g->leida())
        p.u.click("GridOD");
    QVERIFY(g->leida());
    p.u.celda("GridOD", g->buscarFila(9, 2), 11);
    QString abierta;
    const QStringList otraVez = qxtest::EnCadaDialogo(
        [&] { p.u.click("Boton(5)"); },
        [&](QWidget *d) { abierta = qxtest::Usuario(d).w<QPlainTextEdit>("QXODDES")->toPlainText(); },
        QStringLiteral("Boton(1)"));
    QCOMPARE(otraVez, QStringList{QStringLiteral("FrmOD")});
    QCOMPARE(abierta, QStringLiteral("ESCRITURAS"));
    QCOMPARE(p.e.msg().cuenta(), 0);
}

QX_TEST(TstAbrirFila)
#include "tst_abrirfila.moc"
