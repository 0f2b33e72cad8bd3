#include "platform/ui/Barras.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/tests/Pruebas.h"

#include <QAction>
#include <QPainter>
#include <QToolBar>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

class TstIconos : public QObject {
    Q_OBJECT
private slots:
    void iconos_data();
    void iconos();
    void iconoDesconocido();
    void nombresDeLosProgramas();
    void otrosNombres_data();
    void otrosNombres();
    void dibujosDistintos();
    void botonDeBarra();
    void hoja();
};

namespace {

// Area of the drawn part of a picture, and whether any pixel of it has colour.
struct Huella {
    QRect caja;
    bool color = false;
};

Huella huella(const QImage &imagen)
{
    Huella h;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            h.caja |= QRect(x, y, 1, 1);
            h.color = h.color || c.hslSaturation() > 60;
        }
    return h;
}

QImage imagen(const QString &nombre, int lado, QIcon::Mode modo = QIcon::Normal)
{
    return Iconos::Icono(nombre).pixmap(lado, modo).toImage();
}

bool inactivo(const QString &nombre)
{
    return nombre.endsWith(QLatin1String("DES"));
}

// The names that stand for another picture.
const QList<std::pair<QString, QString>> kOtrosNombres{
    {"DISQU", "DISQUETE"}, {"DISK", "DISQUETE"}, {"IMPRI", "IMPRIMIR"}, {"INFOR", "INFORMACION"},
    {"MODIF", "MODIFICAR"}, {"0XK", "XK04"},     {"0AWQ", "WQ04"},
};

} // namespace

void TstIconos::iconos_data()
{
    QTest::addColumn<QString>("nombre");
    for (const QString &n : Iconos::Nombres())
        QTest::newRow(qPrintable(n)) << n;
}

// Every name draws a picture that fills most of its square and scales; a name ending in "DES" is
// its picture's disabled form in every state.
void TstIconos::iconos()
{
    QFETCH(QString, nombre);
    const QIcon icono = Iconos::Icono(nombre);
    QVERIFY(!icono.isNull());
    const QImage normal = icono.pixmap(32).toImage();
    QCOMPARE(normal.size(), QSize(32, 32));
    const Huella h = huella(normal);
    QVERIFY(h.caja.width() >= 16 && h.caja.height() >= 16);
    const Huella grande = huella(icono.pixmap(64).toImage());
    QVERIFY(qAbs(grande.caja.width() - 2 * h.caja.width()) <= 3);

    // A picture drawn once is kept for its size and its colour or grey drawing.
    QCOMPARE(icono.pixmap(32).cacheKey(), Iconos::Icono(nombre).pixmap(32).cacheKey());
    QCOMPARE(icono.pixmap(32, QIcon::Active).cacheKey(), icono.pixmap(32).cacheKey());
    QVERIFY(icono.pixmap(64).cacheKey() != icono.pixmap(32).cacheKey());

    if (inactivo(nombre)) {
        QVERIFY(!h.color);
        const QString base = nombre.chopped(3);
        for (int lado : {16, 24, 32})
            for (QIcon::Mode modo : {QIcon::Normal, QIcon::Active, QIcon::Disabled})
                QCOMPARE(imagen(nombre, lado, modo), imagen(base, lado, QIcon::Disabled));
        QCOMPARE(icono.pixmap(32).cacheKey(), Iconos::Icono(base).pixmap(32, QIcon::Disabled).cacheKey());
    } else {
        QVERIFY(h.color);
        const Huella gris = huella(icono.pixmap(32, QIcon::Disabled).toImage());
        QVERIFY(!gris.color);
        QCOMPARE(gris.caja, h.caja);
        QVERIFY(icono.pixmap(32, QIcon::Disabled).cacheKey() != icono.pixmap(32).cacheKey());
    }
}

void TstIconos::iconoDesconocido()
{
    for (const char *n : {"NOEXISTE", "NOEXISTEDES", "DES", "SALIRDESDES", "salir", ""})
        QVERIFY2(Iconos::Icono(QLatin1String(n)).isNull(), n);
}

// The pictures the programme programs ask for by name, enabled and disabled.
void TstIconos::nombresDeLosProgramas()
{
    const QStringList nombres = Iconos::Nombres();
    const QStringList pedidos{
        // training
        "SALIR", "SALIRDES", "ASIST", "ASISTDES", "MODIF", "MODIFDES", "CALID", "CALIDDES", "AUTOR",
        "AUTORDES", "DISQU", "DISQUDES", "IMPRI", "IMPRIDES", "INFOR", "INFORDES", "KW04",
        // employment
        "PROYECTOS", "PROYECTOSDES", "HERRAM", "HERRAMDES", "NUEVO", "NUEVODES", "MODIFICAR",
        "BORRAR", "BORRARDES", "IMPRIMIR", "IMPRIMIRDES", "ZJ04",
        // equipment, infrastructure, business centres
        "DISK", "DISKDES", "XK04", "0XK", "JZ04", "WQ04", "0AWQ",
    };
    for (const QString &n : pedidos) {
        QVERIFY2(nombres.contains(n), qPrintable(n));
        QVERIFY2(!Iconos::Icono(n).isNull(), qPrintable(n));
    }
}

void TstIconos::otrosNombres_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("propio");
    for (const auto &[nombre, propio] : kOtrosNombres)
        QTest::newRow(qPrintable(nombre)) << nombre << propio;
}

// A name that stands for another draws that picture, in colour, in greys and in its "DES" form.
void TstIconos::otrosNombres()
{
    QFETCH(QString, nombre);
    QFETCH(QString, propio);
    for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled}) {
        QCOMPARE(imagen(nombre, 32, modo), imagen(propio, 32, modo));
        QCOMPARE(imagen(nombre + "DES", 32, modo), imagen(propio + "DES", 32, modo));
    }
    QCOMPARE(Iconos::Icono(nombre).pixmap(16).cacheKey(), Iconos::Icono(propio).pixmap(16).cacheKey());
}

// Apart from the names that stand for another, no two names share a picture.
void TstIconos::dibujosDistintos()
{
    QStringList propios;
    for (const QString &n : Iconos::Nombres())
        if (!inactivo(n) && std::none_of(kOtrosNombres.begin(), kOtrosNombres.end(),
                                          [&](const auto &o) { return o.first == n; }))
            propios << n;
    for (qsizetype i = 0; i < propios.size(); ++i)
        for (qsizetype j = i + 1; j < propios.size(); ++j)
            QVERIFY2(imagen(propios[i], 32) != imagen(propios[j], 32),
                     qPrintable(propios[i] + " = " + propios[j]));
}

// A toolbar button built from a picture and its "DES" name shows the one while enabled and the
// other while disabled, at the sizes toolbars use.
void TstIconos::botonDeBarra()
{
    QToolBar barra;
    QAction *a = Barras::Anadir_Boton(&barra, QStringLiteral("CALID"), Iconos::Icono(QStringLiteral("CALID")),
                                      Iconos::Icono(QStringLiteral("CALIDDES")), QStringLiteral("Calidad"));
    for (int lado : {16, 24, 32}) {
        QCOMPARE(a->icon().pixmap(lado).toImage(), imagen(QStringLiteral("CALID"), lado));
        QCOMPARE(a->icon().pixmap(lado, QIcon::Disabled).toImage(),
                 imagen(QStringLiteral("CALID"), lado, QIcon::Disabled));
    }
}

// A sheet of every picture, in colour and grey, at 32 and 16 pixels, for a person to look at.
void TstIconos::hoja()
{
    const QString carpeta = qEnvironmentVariable("QX_BUILD_DIR");
    if (carpeta.isEmpty())
        QSKIP("no build folder to leave the sheet in");
    QStringList nombres = Iconos::Nombres();
    nombres.removeIf(inactivo);
    const int columnas = 6, ancho = 124, alto = 56;
    QPixmap hoja(columnas * ancho, int((nombres.size() + columnas - 1) / columnas) * alto);
    hoja.fill(Qt::white);
    QPainter p(&hoja);
    QFont letra = p.font();
    letra.setPixelSize(10);
    p.setFont(letra);
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        const QPoint o(int(i % columnas) * ancho + 4, int(i / columnas) * alto + 2);
        const QIcon icono = Iconos::Icono(nombres[i]);
        p.setPen(Qt::black);
        p.drawText(QRect(o, QSize(ancho - 8, 12)), Qt::AlignLeft | Qt::AlignVCenter, nombres[i]);
        icono.paint(&p, QRect(o + QPoint(0, 16), QSize(32, 32)));
        icono.paint(&p, QRect(o + QPoint(36, 16), QSize(32, 32)), Qt::AlignCenter, QIcon::Disabled);
        icono.paint(&p, QRect(o + QPoint(76, 24), QSize(16, 16)));
        icono.paint(&p, QRect(o + QPoint(96, 24), QSize(16, 16)), Qt::AlignCenter, QIcon::Disabled);
    }
    p.end();
    QVERIFY(hoja.save(carpeta + QStringLiteral("/iconos.png")));
}

QX_TEST(TstIconos)
#include "tst_iconos.moc"
