/*
 * Checks how amounts are written with points between thousands and a comma before the decimals,
 * and how those points are taken out again. Tables give the exact text expected from
 * Formatea_Importe and Quita_Puntos, and a further test chains the two to show that a formatted
 * amount survives the round trip.
 */
#include "libs/common/ModCad.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

class TstModCad : public QObject {
    Q_OBJECT
private slots:
    void formatea_data();
    void formatea();
    void formatearOtraVezDaLoMismo_data();
    void formatearOtraVezDaLoMismo();
    void quitaPuntos_data();
    void quitaPuntos();
};

void TstModCad::formatea_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("resultado");
    // Decimals are cut to two, not rounded (12,999 gives 12,99), and dropped when both are zero,
    // so 12,009 gives 12. The minus sign is not counted when grouping, or -123 would become -.123.
    // Points already present are counted as characters, which turns 1.234 into 1..234.
    const QList<QPair<QString, QString>> casos{
        {"", ""},
        {"0", "0"},
        {"00", "0"},
        {"000", "0"},
        {"0005", "5"},
        {"1234", "1.234"},
        {"123456", "123.456"},
        {"1234567890", "1.234.567.890"},
        {"1234567,891", "1.234.567,89"},
        {"12,999", "12,99"},
        {"12,50", "12,50"},
        {"12,05", "12,05"},
        {"12,0", "12"},
        {"12,00", "12"},
        {"12,009", "12"},
        {"5,", "5"},
        {",", "0"},
        {",5", "0,5"},
        {"0,5", "0,5"},
        {"000,5", "0,5"},
        {"0,00", "0"},
        {"-123", "-123"},
        {"-1234,5", "-1.234,5"},
        {"-123456", "-123.456"},
        {"1.234", "1..234"},
        {"1234abc", "1.234.abc"},
    };
    for (const auto &c : casos)
        QTest::newRow(qPrintable(c.first.isEmpty() ? QStringLiteral("(vacío)") : c.first)) << c.first << c.second;
}

void TstModCad::formatea()
{
    QFETCH(QString, entrada);
    QFETCH(QString, resultado);
    const QString original = entrada;
    QCOMPARE(ModCad::Formatea_Importe(entrada), resultado);
    QCOMPARE(entrada, original); // taken by value
}

void TstModCad::formatearOtraVezDaLoMismo_data()
{
    QTest::addColumn<QString>("entrada");
    for (const char *t : {"0", "7", "12", "123", "1234", "98765,4", "1234567,891", "-1", "-123", "-1234,56",
                          "-123456789,1", "0,05", ",5", "000123,10", "999999999", "100000,00"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

void TstModCad::formatearOtraVezDaLoMismo()
{
    QFETCH(QString, entrada);
    const QString una = ModCad::Formatea_Importe(entrada);
    // The points must come out before formatting again: 1.234.567,89 goes back to 1234567,89 and
    // then gives the same text.
    QCOMPARE(ModCad::Formatea_Importe(ModCad::Quita_Puntos(una)), una);
}

void TstModCad::quitaPuntos_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("resultado");
    QTest::newRow("agrupado") << "1.234.567,89" << "1234567,89";
    // Only the comma separates decimals, so a point typed as one disappears and the amount reads
    // ten times larger.
    QTest::newRow("punto decimal tecleado") << "12.5" << "125";
    QTest::newRow("vacío") << "" << "";
    QTest::newRow("sin puntos") << "-12,5" << "-12,5";
    QTest::newRow("solo puntos") << "..." << "";
}

void TstModCad::quitaPuntos()
{
    QFETCH(QString, entrada);
    QFETCH(QString, resultado);
    QCOMPARE(ModCad::Quita_Puntos(entrada), resultado);
}

QX_TEST(TstModCad)
#include "tst_modcad.moc"
