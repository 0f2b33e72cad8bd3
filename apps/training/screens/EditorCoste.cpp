#include "apps/training/screens/EditorCoste.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "libs/common/ModUtil.h"
#include "libs/common/Numeros.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QLineEdit>
#include <QPushButton>

namespace kw04 {

double Numero(const QString &texto)
{
    bool ok = false;
    const double v = Numeros::Leer_Numero(texto, &ok);
    return ok ? v : 0;
}

EditorCoste::EditorCoste(ModVarCon &estado, MDISoKaw &principal, const QString &nombre)
    : PantallaKW(estado, principal, nombre)
{
    m_desc = Cabecera();
    // Cancelar exists but is never offered: the editor is left only through Aceptar.
    Boton(0, 9002)->hide();
    m_aceptar = Boton(1, 9001);
}

void EditorCoste::Titulo(const QString &titulo)
{
    m_titulo->setTitulo(titulo);
    m_titulo->setSubtitulo(QStringLiteral("(") + Texto(401).toUpper() + QStringLiteral(")"));
}

QLineEdit *EditorCoste::Caja_Total(const QString &nombre)
{
    auto *c = new QLineEdit(this);
    c->setObjectName(nombre);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAlignment(Qt::AlignRight);
    c->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));
    c->setFixedWidth(140);
    return c;
}

QLineEdit *EditorCoste::Caja_Texto(const QString &nombre, int longitud)
{
    auto *c = new QLineEdit(this);
    c->setObjectName(nombre);
    c->setMaxLength(longitud);
    Campos::Resaltar(c);
    Campos::Filtrar(c, Campos::Filtro::Mayusculas);
    Campos::Enter_Como_Tab(c);
    return c;
}

QLineEdit *EditorCoste::Caja_Numero(const QString &nombre, int longitud, int textoNoNumero, bool formatear,
                                    std::function<void()> despues)
{
    QLineEdit *c = Caja_Texto(nombre, longitud);
    c->setAlignment(Qt::AlignRight);
    Opciones::Al_Entrar(c, [c, formatear] {
        if (formatear)
            c->setText(Plano(c->text()));
        c->selectAll();
    });
    ComprobacionSalida::Instalar(c, [this, c, textoNoNumero, formatear, despues] {
        bool ok = false;
        const double v = Numeros::Leer_Numero(c->text(), &ok);
        if (!ok || v < 0) {
            if (ok)
                Aviso(6007, 5094);
            else
                Aviso(6008, textoNoNumero);
            c->setText(QStringLiteral("0"));
            c->selectAll();
            return false;
        }
        if (formatear)
            c->setText(Importe(v));
        if (despues)
            despues();
        return true;
    });
    return c;
}

GridEX *EditorCoste::Lista(const QString &nombre)
{
    auto *g = new GridEX(this);
    g->setObjectName(nombre);
    g->setBaseDatos(m_estado.baseKW());
    return g;
}

bool EditorCoste::Grabar(const std::function<bool()> &escribir)
{
    RelojArena reloj;
    return Escribir_Detalle(this, m_estado, escribir);
}

void EditorCoste::Volver(double &campo, const QString &total)
{
    RelojArena reloj;
    campo = Numero(total);
    m_estado.gsFormAnterior = objectName();
    Ir_A(QStringLiteral("FrmPN7"));
}

bool EditorCoste::Confirma_Borrado(int texto)
{
    return Pregunta(9010, Texto(texto));
}

double EditorCoste::Suma(const QString &sql, const QVariantList &parametros)
{
    return Consultas::Fila(m_estado.baseKW(), sql, parametros).value(0).toDouble();
}

} // namespace kw04
