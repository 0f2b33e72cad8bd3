/*
 * Lays out a fixed-size printing notice: an icon on the left and four centred bold lines, Basque
 * and Spanish. The constructor builds everything; the caller shows the window and keeps it alive
 * while printing.
 */
#include "apps/training/shell/FrmImpr.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QLabel>

namespace kw04 {

FrmImpr::FrmImpr(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("FrmImpr"));
    setFixedSize(Ventanas::Twips_A_Pixeles(6315), Ventanas::Twips_A_Pixeles(1680));
    auto *imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("Image1"));
    imagen->setGeometry(Ventanas::Twips(120, 240, 1095, 1095));
    // The pixmap is requested at the label's size, so the geometry must be set first.
    imagen->setPixmap(Iconos::Icono(QStringLiteral("IMPRIMIR")).pixmap(imagen->size()));
    QFont negrita = font();
    negrita.setPointSize(12);
    negrita.setBold(true);
    const struct {
        const char *texto;
        int x, y;
    } lineas[] = {{"INPRIMATZEN", 1300, 120}, {"IMPRIMIENDO", 1300, 480}, {"Itxaron...", 1700, 840},
                  {"Espere...", 1700, 1200}};
    int i = 0;
    for (const auto &l : lineas) {
        auto *etiqueta = new QLabel(QString::fromUtf8(l.texto), this);
        etiqueta->setObjectName(QStringLiteral("Label%1").arg(++i));
        etiqueta->setFont(negrita);
        etiqueta->setAlignment(Qt::AlignCenter);
        // The width shrinks as x grows, keeping a right margin of 240 twips: x = 1300 gives 4775,
        // x = 1700 gives 4375.
        etiqueta->setGeometry(Ventanas::Twips(l.x, l.y, 6315 - l.x - 240, 360));
    }
    Ventanas::Centrar_En_Pantalla(this);
}

} // namespace kw04
