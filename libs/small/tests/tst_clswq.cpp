/*
 * Checks how ClsWQ numbers, stores, reads and deletes applications (DBQXWQPR) and their documents
 * (DBQXWQOD), against a database file in a program folder that each test makes for itself. Records
 * come from nueva, which proposes a number, or from apoyo::lleno, which fills all the fields; they
 * are stored through ClsWQ and then compared with the raw columns or with the record read back.
 * Much of it is about form: how empty values and dates are kept, and how a date that is not one is
 * refused. The rest covers the rule that an entity's second new application is turned down, and
 * that deleting an application takes its documents along.
 */
#include "platform/base/Textos.h"
#include "Apoyo.h"
#include "libs/small/ClsWQ.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

// nullSeLeeVacioOCero repeats these two as literals in its SQL, so change them together.
const QString kNif = QStringLiteral("F48999999");
const QString kDis = QStringLiteral("01");

QString base(const qxtest::ProgramFolder &pf) { return pf.base(QStringLiteral("BASWQ")); }

// Makes a new application for the entity without storing it; its number depends on what is stored
// at that moment. The codes are passed in by the caller, unlike those of ClsJZ, which sets its
// own.
T_clsWQ nueva(const QString &b)
{
    return ClsWQ().fgt_Inicializa_Proyecto(kNif, kDis, {}, b, QStringLiteral("5"), QStringLiteral("12"),
                                           QStringLiteral("WQ"), QStringLiteral("2004"));
}

} // namespace

// The _data slots are matched by name with the slot they feed, which runs once for each of their
// rows.
class TstClsWQ : public QObject {
    Q_OBJECT
private slots:
    void numeroDeSolicitud();
    void idaYVueltaDeTodosLosCampos();
    void formasDeGuardar_data();
    void formasDeGuardar();
    void nullSeLeeVacioOCero();
    void fechaQueNoEsFechaNoSeGraba();
    void fechaConSuRotulo_data();
    void fechaConSuRotulo();
    void modosDeGrabar();
    void numeroDeDocumento();
    void borrarSolicitudBorraSusDocumentos();
};

// Follows the number of an entity's application from none, through stored, to deleted, when the
// number is free again.
void TstClsWQ::numeroDeSolicitud()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    // The 4 belongs to another entity and must not push this one's first number to 5.
    QVERIFY(pf.sql(QStringLiteral("BASWQ"), QStringLiteral("INSERT INTO DBQXWQPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO) "
                                                           "VALUES ('A00000000', '01', 4)")));
    ClsWQ wq;
    // 0 means that the entity has no application stored.
    QCOMPARE(wq.fgi_ID_Proyecto(b, kNif, kDis), qint16(0));
    T_clsWQ p = nueva(b);
    QCOMPARE(p.QXPRIDPRO, 1);
    QCOMPARE(p.QXPRSITEMP, QString());
    QCOMPARE(p.QXPRSERV, QStringLiteral("5"));
    QCOMPARE(p.QXPRANIO, QStringLiteral("2004"));
    // Only the row inserted above: nueva has stored nothing.
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXWQPR")), 1);
    p.QXPRSITEMP = QStringLiteral("N");
    QVERIFY(wq.fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, p));
    QCOMPARE(wq.fgi_ID_Proyecto(b, kNif, kDis), qint16(1));
    // With 1 stored the next number proposed is 2, even though modosDeGrabar shows that a second
    // new application is refused.
    QCOMPARE(nueva(b).QXPRIDPRO, 2);
    // The identity is the one in p after the store.
    QVERIFY(wq.pg_Borrar_Proyecto(b, kNif, kDis, 1, p.Identidad));
    QCOMPARE(wq.fgi_ID_Proyecto(b, kNif, kDis), qint16(0));
    QCOMPARE(nueva(b).QXPRIDPRO, 1);
}

// Stores an application with all its fields filled, quotes and line breaks included, and reads it
// back equal; a number that is not stored reads as an empty record.
void TstClsWQ::idaYVueltaDeTodosLosCampos()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    T_clsWQ p = apoyo::lleno<T_clsWQ>();
    p.QXPRNIF = kNif;
    p.QXPRDISCRIMI = kDis;
    p.QXPRIDPRO = 1;
    QVERIFY(ClsWQ().fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, p));
    const T_clsWQ leido = ClsWQ().fgt_Recupera_Proyecto(b, kNif, kDis, 1);
    QVERIFY(leido == p);
    // Pins the number of fields; a field added to the record or dropped from it must be matched
    // here.
    QCOMPARE(T_clsWQ::Campos().size(), 65);
    QVERIFY(ClsWQ().fgt_Recupera_Proyecto(b, kNif, kDis, 2) == T_clsWQ{});
}

// A field, the text given to it and what its column must then hold. Dates and years have no empty
// text in the row, so they become Null, while ordinary text stays an empty string.
void TstClsWQ::formasDeGuardar_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QVariant>("guardado");
    // An invalid QVariant, which is also what apoyo::valor returns for a Null column.
    const QVariant null;
    for (const char *fecha : {"QXPR51FFC", "QXPR52FFC", "QXPR52FTR", "QXPR53IAE", "QXPR53FCA"}) {
        QTest::addRow("%s vacía", fecha) << fecha << QString() << null;
        // The day comes first in the record and the year first in the row: 15/06/2004 is kept as
        // 2004-06-15.
        QTest::addRow("%s fecha", fecha) << fecha << "15/06/2004" << QVariant(QStringLiteral("2004-06-15"));
    }
    QTest::newRow("año vacío") << "QXPR53FPA" << QString() << null;
    QTest::newRow("año") << "QXPR53FPA" << "2003" << QVariant(QStringLiteral("2003"));
    QTest::newRow("texto vacío sigue vacío") << "QXPR53DIR" << QString() << QVariant(QStringLiteral(""));
    QTest::newRow("comentario de varias líneas") << "QXPRCOMEN" << "uno\ndos 'tres'"
                                                 << QVariant(QStringLiteral("uno\ndos 'tres'"));
}

void TstClsWQ::formasDeGuardar()
{
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    QFETCH(QVariant, guardado);
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    T_clsWQ p = nueva(b);
    // Finds the field by its name. The lambda is also compiled for numeric and bool fields, where
    // a QString cannot be assigned, so `if constexpr` drops the assignment for those types.
    p.Visita([&](const QString &nombre, Tipo_Campo, auto &c) {
        if constexpr (std::is_same_v<std::decay_t<decltype(c)>, QString>)
            if (nombre == campo)
                c = valor;
    });
    QVERIFY(ClsWQ().fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, p));
    // A column name cannot be a bound parameter, so it is put into the SQL text; it comes from the
    // rows above.
    const QVariant enFila = apoyo::valor(b, QStringLiteral("SELECT %1 FROM DBQXWQPR").arg(campo));
    // Checks Null against not Null first, because toString would turn both Null and empty text
    // into "".
    QCOMPARE(enFila.isValid(), guardado.isValid());
    if (guardado.isValid())
        QCOMPARE(enFila.toString(), guardado.toString());
    QVERIFY(ClsWQ().fgt_Recupera_Proyecto(b, kNif, kDis, 1) == p); // read back as given ("" for Null)
}

void TstClsWQ::nullSeLeeVacioOCero()
{
    qxtest::ProgramFolder pf;
    QVERIFY(pf.sql(QStringLiteral("BASWQ"), QStringLiteral("INSERT INTO DBQXWQPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, "
                                                           "QXPRCONS03) VALUES ('F48999999', '01', 1, 1)")));
    const T_clsWQ p = ClsWQ().fgt_Recupera_Proyecto(base(pf), kNif, kDis, 1);
    // An empty record plus the four columns inserted: if any other Null column were read as
    // something else, the comparison would fail.
    T_clsWQ esperado;
    esperado.QXPRNIF = kNif;
    esperado.QXPRDISCRIMI = kDis;
    esperado.QXPRIDPRO = 1;
    esperado.QXPRCONS03 = true;
    QVERIFY(p == esperado);
    QCOMPARE(p.QXPR53DIR, QString());
    QCOMPARE(p.QXPR51SUP, 0.0);
    QCOMPARE(p.QXPR53SOC, 0);
}

void TstClsWQ::fechaQueNoEsFechaNoSeGraba()
{
    // A date the row could not hold as a date is refused and said, not stored as typed.
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    T_clsWQ p = nueva(b);
    // Well formed, but February has no 31st, so checking the pattern alone would let it through.
    p.QXPR51FFC = QStringLiteral("31/02/2004");
    QVERIFY(!ClsWQ().fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, p));
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("WQ04LIB"));
    // No screen names its fields here, so the message is number 63, with just the value;
    // fechaConSuRotulo gets number 62, which also takes the caption.
    QCOMPARE(errores.entries.first().text, Textos::Texto_Comun(63, QStringLiteral("C")).arg(QStringLiteral("31/02/2004")));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXWQPR")), 0);
}

// While a screen names its fields, the refusal names the field by its caption, in the user's
// language; the newest screen alive answers first.
void TstClsWQ::fechaConSuRotulo_data()
{
    QTest::addColumn<QString>("letra");
    QTest::newRow("castellano") << "C";
    QTest::newRow("euskera") << "E";
}
void TstClsWQ::fechaConSuRotulo()
{
    QFETCH(QString, letra);
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    T_clsWQ p = nueva(b);
    // Digits without the slashes, which is refused as a date too.
    p.QXPR51FFC = QStringLiteral("31052005");
    // Two screens alive at once, both with a caption for the field. `pantalla` is made last, so
    // its caption must win over "antes"; both return an empty text for other fields. They need
    // names, since a temporary would be gone before the store.
    const registro::Rotulos otra([](const QString &campo) {
        return campo == u"QXPR51FFC" ? QStringLiteral("antes") : QString();
    });
    const registro::Rotulos pantalla([](const QString &campo) {
        return campo == u"QXPR51FFC" ? QStringLiteral("Fecha firma contrato") : QString();
    });
    Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
    // The result is kept and checked after the language is set back: a failing QVERIFY returns at
    // once and would leave the other tests in the wrong language.
    const bool grabado = ClsWQ().fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, p);
    Textos::Fijar_Idioma(1);
    QVERIFY(!grabado);
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().text,
             Textos::Texto_Comun(62, letra).arg(QStringLiteral("31052005"), QStringLiteral("Fecha firma contrato")));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXWQPR")), 0);
}

// Modificar adds an application that is missing and rewrites one that is stored; Nuevo is refused
// when the entity already has one.
void TstClsWQ::modosDeGrabar()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    T_clsWQ p = nueva(b);
    p.QXPRSITEMP = QStringLiteral("E");
    // Nothing is stored yet, so Modificar inserts the row.
    QVERIFY(ClsWQ().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, p));
    p.QXPR52TRA = 7;
    p.QXPRVALIDADO = true;
    // The same record goes in again without being read back first, and updates the row instead of
    // adding a second.
    QVERIFY(ClsWQ().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, p));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXWQPR")), 1);
    QVERIFY(ClsWQ().fgt_Recupera_Proyecto(b, kNif, kDis, 1) == p);
    QCOMPARE(errores.count(), 0);
    // Two programs made a new application each before either stored it: the entity keeps the one
    // stored first; the second is not stored, under no number, and is told apart from a failure.
    T_clsWQ otra = p;
    otra.QXPRSITEMP = QStringLiteral("N");
    bool ocupada = false;
    QVERIFY(!ClsWQ().fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, otra, &ocupada));
    QVERIFY(ocupada);
    // The refused record is not moved on to number 2.
    QCOMPARE(otra.QXPRIDPRO, 1);
    // Being refused this way is told through `ocupada` and reports no error.
    QCOMPARE(errores.count(), 0);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXWQPR")), 1);
    QVERIFY(ClsWQ().fgt_Recupera_Proyecto(b, kNif, kDis, 1) == p);
    // Another entity's first application is stored as ever; a change of the stored one too.
    T_clsWQ ajena = ClsWQ().fgt_Inicializa_Proyecto(QStringLiteral("A00000000"), kDis, {}, b, QStringLiteral("5"),
                                                     QStringLiteral("12"), QStringLiteral("WQ"), QStringLiteral("2004"));
    QVERIFY(ClsWQ().fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, ajena, &ocupada));
    // It was still true from the refusal above, so the successful store must have cleared it.
    QVERIFY(!ocupada);
    p.QXPR52TRA = 8;
    QVERIFY(ClsWQ().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, p, &ocupada));
    QVERIFY(!ocupada);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXWQPR")), 2);
    QVERIFY(ClsWQ().fgt_Recupera_Proyecto(b, kNif, kDis, 1) == p);
}

void TstClsWQ::numeroDeDocumento()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    // An application without documents starts at 1.
    QCOMPARE(ClsWQ().fgl_Obten_Numero_OD(b, kNif, kDis, 1), 1);
    const QString ins = QStringLiteral("INSERT INTO DBQXWQOD (QXODNIF, QXODDISCRIMI, QXODIDPRO, QXODIDDOC, QXODDOC, "
                                       "QXODDES) VALUES (?, ?, ?, ?, 1, 'Documento')");
    for (int n : {1, 2, 5})
        QVERIFY(apoyo::ejecuta(b, ins, {kNif, kDis, 1, n}));
    // Neither the 9 of application 2 nor the 12 of discriminator '02' counts for application 1 of
    // this entity, whose highest is 5.
    QVERIFY(apoyo::ejecuta(b, ins, {kNif, kDis, 2, 9}));
    QVERIFY(apoyo::ejecuta(b, ins, {kNif, QStringLiteral("02"), 1, 12}));
    QCOMPARE(ClsWQ().fgl_Obten_Numero_OD(b, kNif, kDis, 1), 6);
    // The five inserted rows: asking for a number adds none.
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXWQOD")), 5);
    // A database that cannot be opened gives 0, which is no document number, and one error.
    QCOMPARE(ClsWQ().fgl_Obten_Numero_OD(pf.dir() + QStringLiteral("/nada.sdb"), kNif, kDis, 1), 0);
    QCOMPARE(errores.count(), 1);
}

// Documents are deleted with their application, so that a new one under the same number does not
// start with the old one's papers.
void TstClsWQ::borrarSolicitudBorraSusDocumentos()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    T_clsWQ p = nueva(b);
    QVERIFY(ClsWQ().fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, p));
    const QString ins = QStringLiteral("INSERT INTO DBQXWQOD (QXODNIF, QXODDISCRIMI, QXODIDPRO, QXODIDDOC) "
                                       "VALUES (?, ?, ?, ?)");
    QVERIFY(apoyo::ejecuta(b, ins, {kNif, kDis, 1, 1}));
    QVERIFY(apoyo::ejecuta(b, ins, {kNif, kDis, 1, 2}));
    // Same discriminator, application and document number under another NIF; it must survive the
    // delete.
    QVERIFY(apoyo::ejecuta(b, ins, {QStringLiteral("A00000000"), kDis, 1, 1}));
    QVERIFY(ClsWQ().pg_Borrar_Proyecto(b, kNif, kDis, 1, p.Identidad));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXWQPR")), 0);
    // What is left is the other entity's document.
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXWQOD")), 1);
    const T_clsWQ otra = nueva(b);
    QCOMPARE(otra.QXPRIDPRO, 1);
    QCOMPARE(ClsWQ().fgl_Obten_Numero_OD(b, kNif, kDis, 1), 1); // the new application lists no document
}

QX_TEST(TstClsWQ)
#include "tst_clswq.moc"
