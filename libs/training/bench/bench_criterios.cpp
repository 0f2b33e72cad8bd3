// Saves 1,000 type-A criteria records (every long text filled) into a fresh training database and
// reads them back, printing the time per record of each half.
#include "libs/training/ClsKWVA.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

// Exit code 1 means no program folder, 2 a save that failed, 3 a record that did not come back
// equal. The records are built before the clock starts, so their making is not in the times.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qxtest::ProgramFolder carpeta;
    if (!carpeta.ok())
        return 1;
    const QString base = carpeta.base(QStringLiteral("BASKW"));
    const QString nif = QStringLiteral("B12345678");
    const QString dis = QStringLiteral("01");
    constexpr int kRegistros = 1000;

    ClsKWVA va;
    QVector<T_clsValA> registros;
    for (int n = 1; n <= kRegistros; ++n) {
        T_clsValA r = va.Inicializa_Valoracion(nif, dis, n);
        QVariantList v = r.Valores();
        const QVector<kw::Campo> &campos = T_clsValA::Campos();
        for (int i = 0; i < campos.size(); ++i)
            if (campos[i].tipo == kw::Tipo::MEMO)
                v[i] = QStringLiteral("Texto largo %1 de la acción %2. ").arg(campos[i].nombre).arg(n).repeated(8);
        r.Asignar(v);
        // Set after Asignar, which puts the whole list `v` over the record. The halves (0.5, 1.0,
        // up to 500.0) are exact in binary, so the comparison after reading can ask for equality.
        r.QXVAVAL = n * 0.5;
        registros << r;
    }

    QElapsedTimer reloj;
    reloj.start();
    // The database is fresh, so Modificar finds no row and adds one for each record.
    for (const T_clsValA &r : registros)
        if (!va.Graba_Valoracion(base, Modo_Grabar::Modificar, r))
            return 2;
    const qint64 grabar = reloj.nsecsElapsed();

    reloj.restart();
    // The comparison runs inside the timed loop, so the read time includes it.
    for (const T_clsValA &r : registros)
        if (!(va.Recupera_Valoracion(base, nif, dis, r.QXVANRO) == r))
            return 3;
    const qint64 leer = reloj.nsecsElapsed();

    std::printf("%d type-A criteria records (55 columns, 29 long texts each)\n", kRegistros);
    std::printf("save:  %.3f ms per record (%.2f s in all)\n", grabar / 1e6 / kRegistros, grabar / 1e9);
    std::printf("read:  %.3f ms per record (%.2f s in all)\n", leer / 1e6 / kRegistros, leer / 1e9);
    std::printf("both:  %.3f ms per record\n", (grabar + leer) / 1e6 / kRegistros);
    return 0;
}
