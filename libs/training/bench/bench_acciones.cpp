// Stores one training action over and over with Modificar, as page 3/3 and the budget store it,
// while the action has rows in each of its cost tables (staff of both kinds, premises, equipment of
// both kinds, miscellaneous costs), and prints the time per save.
// Run: qx_training_acciones_bench [saves (2000)] [rows of each kind (25)]
#include "libs/training/ClsKW.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

// The exit code tells which step failed: 1 no program folder, 2 the first store of the action, 3
// the cost rows, 4 one of the timed saves. Nothing is printed in those cases, so a time on the
// screen means that every save succeeded.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int guardados = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int filas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 25;
    qxtest::ProgramFolder carpeta;
    if (!carpeta.ok())
        return 1;
    const QString base = carpeta.base(QStringLiteral("BASKW"));
    const QString nif = QStringLiteral(" 12345674"), dis = QStringLiteral("ZZ");

    ClsKW kw;
    T_clsKW a = kw.Inicializa_Accion(nif, dis, carpeta.general(), base);
    a.QXACNIF = nif;
    a.QXACDISCRIMI = dis;
    a.QXACTIPOAC = 8;
    a.QXACDENOM = QStringLiteral("Acción de prueba");
    a.QXACCGES = 100;
    a.QXACCMD = 250;
    // The action has to be stored before the cost rows are written: a new action can receive
    // another number in this call, and the rows below take their number from `a` afterwards.
    if (!kw.Graba_Accion(base, Modo_Grabar::Nuevo, a))
        return 2;

    QStringList sql;
    for (int n = 1; n <= filas; ++n) {
        // Both kinds share one table, so they take alternate row numbers: for n = 1 kind P gets 2
        // and kind E gets 3, for n = 2 they get 4 and 5, and no number comes twice. The equipment
        // rows below do the same with P and O.
        for (const char *tipo : {"P", "E"})
            sql << QStringLiteral("INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS, QXPECOSHOR,"
                                  " QXPETIPE) VALUES ('%1', '%2', %3, %4, %5, '%6');")
                       .arg(nif, dis)
                       .arg(a.QXACNRO)
                       .arg(2 * n + (*tipo == 'E'))
                       .arg(10.5 * n)
                       .arg(QLatin1String(tipo));
        sql << QStringLiteral("INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC, QXLOAMIMP)"
                              " VALUES ('%1', '%2', %3, %4, %5);")
                   .arg(nif, dis)
                   .arg(a.QXACNRO)
                   .arg(n)
                   .arg(20.25 * n);
        for (const char *tipo : {"P", "O"})
            sql << QStringLiteral("INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ,"
                                  " QXEQIMPIMP) VALUES ('%1', '%2', %3, %4, '%5', %6);")
                       .arg(nif, dis)
                       .arg(a.QXACNRO)
                       .arg(2 * n + (*tipo == 'O'))
                       .arg(QLatin1String(tipo))
                       .arg(3.1 * n);
        sql << QStringLiteral("INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVIMPORTE)"
                              " VALUES ('%1', '%2', %3, %4, %5);")
                   .arg(nif, dis)
                   .arg(a.QXACNRO)
                   .arg(n)
                   .arg(7.0 * n);
    }
    // Each pass added six statements, each with its own semicolon, so 25 passes run as one batch
    // of 150.
    if (!carpeta.sql(QStringLiteral("BASKW"), sql.join(u' ')))
        return 3;

    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < guardados; ++i) {
        // The value changes from pass to pass, so two saves in a row never store the same record.
        a.QXACSUBV = i;
        if (!kw.Graba_Accion(base, Modo_Grabar::Modificar, a))
            return 4;
    }
    const qint64 grabar = reloj.nsecsElapsed();

    std::printf("%d saves of one action with %d rows of each cost kind (6 kinds)\n", guardados, filas);
    // The clock gives nanoseconds: 3,000,000,000 over 2000 saves prints as 1.500 ms per save and
    // 3.00 s in all.
    std::printf("save:  %.3f ms per save (%.2f s in all)\n", grabar / 1e6 / guardados, grabar / 1e9);
    return 0;
}
