/*
 * Lays out the last page as a list of fixed text labels above three buttons, and acts on those
 * buttons. The constructor builds everything once from a table of text numbers and roles, and
 * nothing here reads or changes the project's fields. Storing takes two steps: page 4 validates
 * the whole application, and only a true answer lets the flow store and leave.
 */
#include "apps/infrastructure/FrmPN5.h"
#include "apps/infrastructure/Controles.h"
#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/infrastructure/FrmPN4.h"
#include "libs/common/Textos.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using ModUtil::Carga_Texto;

namespace jz04 {

FrmPN5::FrmPN5(FlujoProyecto &flujo) : PaginaJZ(flujo, QStringLiteral("FrmPN5"), QStringLiteral("5/5"), 5226)
{
    pm_Carga_Textos();
}

void FrmPN5::pm_Carga_Textos()
{
    // The role alone decides the look: only Documento is not bold, only Grupo is dark blue, and
    // both are indented. Text 5214, a Grupo, comes out bold, blue and indented by 20.
    enum Papel { Apartado, Documento, Grupo, Plazo };
    const struct {
        int texto;
        Papel papel;
    } lista[] = {{5209, Apartado}, {5210, Documento}, {5211, Apartado}, {5212, Documento}, {5213, Apartado},
                 {5214, Grupo},    {5215, Documento}, {5216, Documento}, {5217, Documento}, {5218, Grupo},
                 {5219, Documento}, {5220, Documento}, {5221, Grupo},    {5222, Documento}, {5223, Documento},
                 {5224, Documento}, {5225, Plazo}};
    // The list fits the page; only a larger font than the suite's makes it scroll.
    auto *area = new QScrollArea(this);
    area->setGeometry(8, 60, 772, 402);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto *contenido = new QWidget;
    auto *capas = new QVBoxLayout(contenido);
    capas->setContentsMargins(2, 0, 2, 0);
    capas->setSpacing(2);
    QFont letra = font();
    letra.setPointSizeF(letra.pointSizeF() * 0.9);
    for (const auto &l : lista) {
        auto *etiqueta = new QLabel(Carga_Texto(l.texto), contenido);
        etiqueta->setObjectName(QStringLiteral("Texto(%1)").arg(l.texto));
        etiqueta->setWordWrap(true);
        QFont f = letra;
        f.setBold(l.papel != Documento);
        etiqueta->setFont(f);
        if (l.papel == Grupo) {
            QPalette p = etiqueta->palette();
            p.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
            etiqueta->setPalette(p);
        }
        // Documents and groups stand indented under their heading.
        etiqueta->setIndent(l.papel == Documento || l.papel == Grupo ? 20 : 0);
        capas->addWidget(etiqueta);
    }
    capas->addStretch();
    area->setWidget(contenido);
    // The first number is the index that Pulsar_Boton switches on, so the two must change
    // together.
    Boton(2, 9003, QRect(8, 466, 130, 32));
    Boton(1, 9011, QRect(430, 466, 130, 32));
    Boton(0, 9012, QRect(566, 466, 210, 32));
}

void FrmPN5::Pulsar_Boton(int i)
{
    switch (i) {
    case 0:
        // A false answer means the user went to correct a value, so the application must stay open
        // and unstored; the same happens when page 4 cannot be obtained.
        if (auto *pn4 = m_flujo.Pagina<FrmPN4>(4); pn4 && pn4->Valida_Proyecto())
            m_flujo.Grabar_Y_Salir();
        break;
    case 1:
        Salir_Sin_Grabar();
        break;
    case 2:
        m_flujo.Ir(4, QStringLiteral("QXPREPIGRAFE"));
        break;
    default:
        break;
    }
}

} // namespace jz04
