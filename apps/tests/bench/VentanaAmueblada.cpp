// A furnished main window, the second baseline of the start benchmark: what every programme
// program shows at its start and cannot do without, and nothing of its own start. The programs'
// frame as they build it (800 x 600, the area where their screens open, a toolbar of their 32-pixel
// pictures, a status bar of three panels with text), linked with the programs' libraries, so the
// same shared libraries are loaded, its fonts read as the programs read them (beside the start,
// text laid out unshaped) and the programs' style installed (their pictures drawn, no image file
// decoded). It reads no settings, texts or databases and registers no title. It tells on its
// output the moment its first paint is done, as the programs' trace does, and ends.
#include "platform/testsupport/Rondas.h"
#include "platform/ui/Barras.h"
#include "platform/ui/Estilo.h"
#include "platform/ui/Fuentes.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QToolBar>

int main(int argc, char **argv)
{
    Fuentes::Preparar();
    QApplication app(argc, argv);
    Fuentes::Esperar();
    Fuentes::Texto_Sin_Conformar();
    Estilo::Instalar();
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Ventana amueblada"));
    auto *area = new QMdiArea(&w);
    area->setBackground(w.palette().color(QPalette::Dark));
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    w.setCentralWidget(area);

    auto *barra = new QToolBar(&w);
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setIconSize(QSize(32, 32));
    w.addToolBar(Qt::TopToolBarArea, barra);
    // As many pictures as the largest of the programs' toolbars shows (KW04's seven), a separator
    // between each, each with its disabled picture as the programs' buttons have.
    int botones = 0;
    for (const QString &nombre : Iconos::Nombres()) {
        if (nombre.endsWith(QLatin1String("DES")))
            continue;
        if (botones++)
            barra->addSeparator();
        Barras::Anadir_Boton(barra, nombre, Iconos::Icono(nombre), Iconos::Icono(nombre + QStringLiteral("DES")),
                             nombre);
        if (botones == 7)
            break;
    }
    w.setWindowIcon(Iconos::Icono(Iconos::Nombres().constFirst()));

    auto *estado = new BarraEstado(&w);
    estado->anadirPanel(Ventanas::Twips_A_Pixeles(1500), QStringLiteral("KW04"));
    estado->anadirPanel(Ventanas::Twips_A_Pixeles(1500), QStringLiteral("01/03/2004"));
    estado->anadirPanel(0, QStringLiteral("A 12345674 Talleres Ondarra"));
    w.setStatusBar(estado);
    Ventanas::Fijar_Tamano(&w);

    Ventanas::Tras_Primera_Pintura(&w, [] {
        qxbench::DiAhora();
        QCoreApplication::quit();
    });
    w.show();
    return app.exec();
}
