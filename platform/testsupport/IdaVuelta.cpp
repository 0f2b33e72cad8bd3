#include "platform/testsupport/IdaVuelta.h"
#include "platform/db/Connection.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/Usuario.h"

#include <QApplication>
#include <QSqlQuery>
#include <QtTest>
#include <future>

namespace qxtest {

namespace {

// The rows Foto gives, read on the calling thread; `fallo` receives what went wrong.
QStringList Leer_Foto(const QString &ruta, const QString &clave, const QStringList &tablas, QString &fallo)
{
    QStringList lineas;
    db::Connection c;
    if (!c.open(ruta)) {
        fallo = QStringLiteral("cannot open %1").arg(clave);
        return lineas;
    }
    for (const QString &tabla : tablas) {
        QSqlQuery info(c.database());
        QStringList columnas, partes;
        // Table names come from the test's own list; a name is checked against the schema first.
        if (!c.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {tabla})
                 .toInt()) {
            fallo = QStringLiteral("no table %1 in %2").arg(tabla, clave);
            return lineas;
        }
        if (!c.query(info, QStringLiteral("SELECT name, pk FROM pragma_table_info(?) ORDER BY cid"), {tabla}))
            continue;
        QStringList primaria;
        while (info.next()) {
            const QString n = info.value(0).toString();
            columnas << n;
            partes << QStringLiteral("quote(\"%1\")").arg(n);
            if (info.value(1).toInt() > 0)
                primaria << QStringLiteral("\"%1\"").arg(n);
        }
        QSqlQuery filas(c.database());
        const QString orden = primaria.isEmpty() ? QStringLiteral("rowid") : primaria.join(u',');
        if (!c.query(filas, QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY %3").arg(partes.join(u','), tabla, orden)))
            continue;
        while (filas.next()) {
            QStringList valores;
            for (int i = 0; i < columnas.size(); ++i)
                valores << columnas[i] + u'=' + filas.value(i).toString();
            lineas << tabla + QStringLiteral(": ") + valores.join(QStringLiteral(", "));
        }
    }
    return lineas;
}

} // namespace

QStringList Foto(const Escenario &e, const QString &clave, const QStringList &tablas)
{
    // Read on a thread of its own, as the test sees the file: apart from the user action under way
    // on the main thread (which leaves alone a file the user chose not to wait for).
    const QString ruta = e.carpeta().base(clave);
    QString fallo;
    QStringList lineas =
        std::async(std::launch::async, [&] { return Leer_Foto(ruta, clave, tablas, fallo); }).get();
    if (!fallo.isEmpty())
        QTest::qFail(qPrintable(fallo), __FILE__, __LINE__);
    return lineas;
}

QStringList Cambios(const QStringList &antes, const QStringList &despues)
{
    QStringList r;
    for (const QString &l : antes)
        if (!despues.contains(l))
            r << QStringLiteral("- ") + l;
    for (const QString &l : despues)
        if (!antes.contains(l))
            r << QStringLiteral("+ ") + l;
    return r;
}

void Recorrer(QWidget *ventana, int maximo)
{
    QApplication::processEvents();
    QWidget *inicio = QApplication::focusWidget();
    QVERIFY2(inicio && ventana->isAncestorOf(inicio),
             qPrintable(QStringLiteral("no control of %1 has the focus").arg(ventana->objectName())));
    for (int i = 0; i < maximo; ++i) {
        Usuario::tab();
        QWidget *f = QApplication::focusWidget();
        if (f == inicio || !f || !ventana->isAncestorOf(f))
            return;
    }
    QFAIL(qPrintable(QStringLiteral("Tab never comes back to %1").arg(inicio->objectName())));
}

} // namespace qxtest
