#include "platform/base/Textos.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/TextoAusente.h"

// The Basque texts of every program speak one terminology: forms the suite no longer uses must
// not come back in a text written later. The programs' fixed texts keep their own wording.
class TstTerminos : public QObject {
    Q_OBJECT
private slots:
    void fijos_data();
    void fijos();
    void terminos_data();
    void terminos();
};

namespace {

struct Fijo {
    const char *programa;
    int numero;
    const char *texto;
};

// The programs' fixed Basque texts that this test looks at: those holding a form retired below,
// which they keep, and those that were once reworded by mistake. Each is used as it stands, even
// where its grammar is weak.
const Fijo kFijos[] = {
    {"QX04", 214, "Entitate bat aukeratu..."},
    {"QX04", 1020, "Entitate berria"},
    {"QX04", 7002, "Entitateak"},
    {"KW04", 1212, "Entitatearen Izena"},
    {"ZJ04", 325, "Entitatearen ordezkariak"},
    {"KW04", 808, "Telefono-zk.:"},
    {"KW04", 5079, "Datuak zenbakizkoak behar du izan."},
    {"KW04", 5200, "Datua jarri behar duzu."},
    {"KW04", 6007, "Datuak oker daude."},
    {"KW04", 6008, "Akatsa datu motetan."},
};

struct Retirado {
    const char *forma; // a regular expression, matched regardless of case
    const char *termino;
};

const Retirado kRetirados[] = {
    {"baliozkot", "balidatu"},
    {"balioztat", "balidatu"},
    {"ezintasun", "desgaitasun"},
    {"elbarri", "desgaitasun"},
    {"ezindu", "desgaitu"},
    {"eskaera", "eskabide (an application)"},
    {"entitate", "erakunde"},
    {"dirulaguntz", "diru-laguntza"},
    {"norvalis-", "Norvaliseko (no hyphen before the ending)"},
    {"%\\d", "% 20 (a space after the sign)"},
};

bool esFijo(const QString &programa, int numero, const QString &texto)
{
    for (const Fijo &f : kFijos)
        if (programa == QLatin1String(f.programa) && numero == f.numero)
            return texto == QString::fromUtf8(f.texto);
    return false;
}

} // namespace

void TstTerminos::fijos_data()
{
    QTest::addColumn<QString>("programa");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texto");
    for (const Fijo &f : kFijos)
        QTest::addRow("%s %d", f.programa, f.numero) << QString::fromLatin1(f.programa) << f.numero
                                                     << QString::fromUtf8(f.texto);
}

void TstTerminos::fijos()
{
    QFETCH(QString, programa);
    QFETCH(int, numero);
    QFETCH(QString, texto);
    QVERIFY(Textos::Usar_Textos(programa));
    QCOMPARE(Textos::Texto_Numero(20000 + numero), texto);
}

void TstTerminos::terminos_data()
{
    QTest::addColumn<QString>("programa");
    const QStringList ficheros = QDir(QStringLiteral(":/texts")).entryList({QStringLiteral("*.txt")}, QDir::Files);
    QVERIFY2(ficheros.size() >= 7, qPrintable(ficheros.join(u' ')));
    for (const QString &fichero : ficheros) {
        const QString programa = fichero.chopped(4);
        QTest::newRow(qPrintable(programa)) << programa;
    }
}

void TstTerminos::terminos()
{
    QFETCH(QString, programa);
    QVERIFY(Textos::Usar_Textos(programa));
    QList<std::pair<QRegularExpression, QString>> retirados;
    for (const Retirado &r : kRetirados)
        retirados.append({QRegularExpression(QString::fromUtf8(r.forma), QRegularExpression::CaseInsensitiveOption),
                          QString::fromUtf8(r.termino)});
    QStringList fallos;
    const qxtest::TextoAusente recorridoEntero; // every number, most of which have no text
    for (int numero = 1; numero < 10000; ++numero) {
        const QString texto = Textos::Texto_Numero(20000 + numero);
        if (texto == u"???" || esFijo(programa, numero, texto))
            continue;
        for (const auto &[forma, termino] : retirados) {
            const QRegularExpressionMatch m = forma.match(texto);
            // A placeholder the Spanish text shares ("%1") is filled by the program, not a percentage.
            if (m.hasMatch() && !Textos::Texto_Numero(10000 + numero).contains(m.captured()))
                fallos << QStringLiteral("%1: \"%2\" where the suite says %3").arg(numero).arg(m.captured(), termino);
        }
    }
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
}

QX_TEST(TstTerminos)
#include "tst_terminos.moc"
