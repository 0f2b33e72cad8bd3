#include "apps/centres/FrmPN4.h"
#include "apps/shared/Multilinea.h"
#include "apps/centres/ModVarCon.h"
#include "libs/common/Textos.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Ventanas.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace wq04 {

FrmPN4::FrmPN4(PaginasWQ &paginas) : PaginaWQ(4, 78, paginas)
{
    auto *columna = new QVBoxLayout(m_contenido);
    columna->addWidget(Etiqueta(0, m_contenido, ModUtil::Carga_Texto(33)));
    m_comentarios = new QPlainTextEdit(m_contenido);
    m_comentarios->setObjectName(QStringLiteral("QXPRCOMEN"));
    m_comentarios->setFixedSize(Ventanas::Twips_A_Pixeles(10815), Ventanas::Twips_A_Pixeles(4875));
    m_comentarios->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_comentarios->setTabChangesFocus(true);
    Campos::Resaltar(m_comentarios);
    columna->addWidget(m_comentarios);
    columna->addStretch(1);
}

void FrmPN4::pm_Cargar_Datos()
{
    Multilinea::Poner(m_comentarios, g.gtProyecto.QXPRCOMEN);
    m_mostrado = Multilinea::Texto(m_comentarios);
}

void FrmPN4::pm_Recoger_Datos()
{
    // The box keeps line breaks its own way (a stored "\r\n" shows as "\n"): comments left as
    // they were shown keep their stored form.
    if (const QString texto = Multilinea::Texto(m_comentarios); texto != m_mostrado)
        g.gtProyecto.QXPRCOMEN = texto;
}

} // namespace wq04
