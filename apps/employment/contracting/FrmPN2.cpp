#include "apps/employment/contracting/FrmPN2.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Columnas.h"
#include "apps/employment/shell/FrmBuCodigo.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QHBoxLayout>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

const QColor kVerde{128, 255, 128};
const QColor kRojo{255, 128, 128};

QString subtitulo(const ModVaCo &estado)
{
    return Carga_Texto(estado.gsFormAnterior == u"FrmPN2" ? 142 : 133);
}

} // namespace

FrmPN2::FrmPN2(ModVaCo &estado, Contratacion &contratacion)
    : PantallaLinea(estado, QStringLiteral("FrmPN2"),
                    estado.gsFormAnterior == u"FrmPN2" ? QStringLiteral("3/3") : QStringLiteral("2/3"),
                    subtitulo(estado)),
      m_contratacion(contratacion)
{
    m_grid = Crear_Lista(this, QStringLiteral("GridCO"), m_contratacion, [this] {
        Carga_Grid();
        Habilita_Botones();
    });
    m_cuerpo->addWidget(m_grid, 1);
    Anadir_Botones_Lista();
    Anadir_Pasos(9003, 9004);
    // The later contracts are the last list.
    boton(0)->setVisible(A_La_Fecha());
}

void FrmPN2::Leer_Filas()
{
    Carga_Grid();
    Habilita_Botones();
    const qint32 ultimo = A_La_Fecha() ? m_estado.glUltimoContratoFecha : m_estado.glUltimoContratoPosterior;
    if (ultimo != 0) {
        if (const int fila = m_grid->buscarFila(A_La_Fecha() ? 7 : 1, ultimo))
            m_grid->setFilaActual(fila);
    }
}

bool FrmPN2::A_La_Fecha() const
{
    return m_estado.gsFormAnterior != u"FrmPN2";
}

void FrmPN2::Carga_Grid()
{
    using F = GridEX::Formato;
    const QVariantList clave{m_estado.Nif(), m_estado.Discrimi(), m_estado.SubIL(), m_estado.Con_Sus_Filas().QXZJ_IDPRO};
    m_grid->limpiarCondiciones();
    m_grid->setBaseDatos(m_estado.Base_ZJ());
    // Each contract's identity too (kept hidden by the list): a delete or an open goes only while
    // the contract is the row listed.
    int validado = 0;
    if (A_La_Fecha()) {
        m_grid->setOrigen(QStringLiteral("SELECT QXZJ_DNI, QXZJ_DNILTR, QXZJ_NOMBRE, QXZJ_APELLIDO1, QXZJ_APELLIDO2,"
                                         " QXZJ_RETRIBUCION, QXZJ_IDCON, QXZJ_VALIDADO, %1 FROM DBQXILDC"
                                         " WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = ? AND QXZJ_SUBTIPO = ?"
                                         " AND QXZJ_IDPRO = ? ORDER BY QXZJ_DNI")
                              .arg(db::identityColumn(QStringLiteral("DBQXILDC"))),
                          clave);
        m_grid->Reenlazar();
        if (!m_grid->leida())
            return;
        const int titulos[6] = {124, 135, 125, 136, 137, 138};
        for (int c = 1; c <= 6; ++c)
            m_grid->setTitulo(c, Carga_Texto(titulos[c - 1]));
        m_grid->setFormato(6, F::Importe);
        m_grid->setColumnaVisible(7, false);
        m_grid->setTitulo(8, Carga_Texto(104));
        m_grid->setFormato(8, F::Casilla);
        validado = 8;
        Columnas::Repartir(m_grid, {1000, 400, 2500, 2500, 2500, 1200, 0, 800});
    } else {
        // The type and the target group in the user's language; a code missing from its table
        // shows empty, the target group "9" as the search offers it.
        const QString desc = m_estado.Idioma() == 1 ? QStringLiteral("DESC_CAS") : QStringLiteral("DESC_EUS");
        QVariantList valores{FrmBuCodigo::Otros(m_estado.Letra())};
        valores << clave;
        m_grid->setOrigen(QStringLiteral("SELECT c.QXZJ_IDCON, t.%1 AS TIPO,"
                                         " CASE c.QXZJ_SEXO WHEN 1 THEN 'Hombre' WHEN 2 THEN 'Mujer' ELSE '' END AS SEXO,"
                                         " CASE WHEN c.QXZJ_COLEC = '9' THEN ? ELSE o.%1 END AS COLECTIVO,"
                                         " c.QXZJ_VALIDADO, %2 FROM DBQXILCP c"
                                         " LEFT JOIN Tabla_Tipo_Contrato t ON t.CODIGO = c.QXZJ_TIPCON"
                                         " LEFT JOIN Tabla_Colectivos_Contratos_IL o ON o.CODIGO = c.QXZJ_COLEC"
                                         " WHERE c.QXZJ_NIF = ? AND c.QXZJ_DISCRIMI = ? AND c.QXZJ_SUBTIPO = ?"
                                         " AND c.QXZJ_IDPRO = ? ORDER BY c.QXZJ_IDCON")
                              .arg(desc, db::identityColumn(QStringLiteral("DBQXILCP"), QStringLiteral("c"))),
                          valores);
        m_grid->Reenlazar();
        if (!m_grid->leida())
            return;
        const int titulos[5] = {139, 117, 140, 141, 104};
        for (int c = 1; c <= 5; ++c)
            m_grid->setTitulo(c, Carga_Texto(titulos[c - 1]));
        m_grid->setFormato(5, F::Casilla);
        validado = 5;
        Columnas::Repartir(m_grid, {600, 6290, 800, 2140, 800});
    }
    m_grid->anadirCondicion(validado, true, kVerde);
    m_grid->anadirCondicion(validado, false, kRojo);
}

void FrmPN2::Habilita_Botones()
{
    Habilita_Botones_Lista(m_grid);
}

void FrmPN2::Boton_Click(int indice)
{
    RelojArena reloj;
    switch (indice) {
    case 0:
        if (A_La_Fecha())
            m_contratacion.Lista(QStringLiteral("FrmPN2"));
        break;
    // Leaving works the project's flag out again and tells nothing of its own: contracts that
    // could not be read (told by the read) leave the flag as stored, and the list is left all the
    // same.
    case 1:
        m_contratacion.Validar_Proyecto();
        m_estado.glUltimoContratoFecha = m_estado.glUltimoContratoPosterior = 0;
        m_contratacion.Salir();
        break;
    case 2:
        if (A_La_Fecha()) {
            m_contratacion.Validar_Proyecto();
            m_estado.glUltimoContratoFecha = m_estado.glUltimoContratoPosterior = 0;
            m_contratacion.Proyecto();
        } else {
            m_contratacion.Lista(QStringLiteral("FrmPNC1"));
        }
        break;
    default:
        break;
    }
}

void FrmPN2::Nuevo()
{
    ClsIL il;
    m_estado.gsModoContrato = QStringLiteral("NUEVO");
    const qint32 proyecto = m_estado.Con_Sus_Filas().QXZJ_IDPRO;
    if (A_La_Fecha()) {
        const auto c = il.Inicializa_ContratoFecha(m_estado.Nif(), m_estado.Discrimi(), m_estado.Base_ZJ(),
                                                   m_estado.SubIL(), proyecto);
        if (!c)
            return;
        m_estado.glUltimoContratoFecha = 0;
        m_estado.gtContratoFecha = m_estado.gtContratoFechaGuardado = *c;
        m_contratacion.Ir(QStringLiteral("FrmPN21"), QStringLiteral("QXZJ_DNI"), this);
    } else {
        const auto c = il.Inicializa_ContratoPosterior(m_estado.Nif(), m_estado.Discrimi(), m_estado.Base_ZJ(),
                                                       m_estado.SubIL(), proyecto);
        if (!c)
            return;
        m_estado.glUltimoContratoPosterior = 0;
        m_estado.gtContratoPosterior = m_estado.gtContratoPosteriorGuardado = *c;
        m_contratacion.Ir(QStringLiteral("FrmPN31"), QStringLiteral("QXZJ_TIPCON"), this);
    }
}

// The contract as stored now: one another copy of the program deleted meanwhile, perhaps storing
// another under its number, is told and the list is read again. It opens in the first screen of
// its wizard, as the state's contract of its kind.
void FrmPN2::Modificar()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    const int columna = A_La_Fecha() ? 7 : 1;
    const auto abrir = [&](auto recupera, auto &contrato, auto &guardado, qint32 &ultimo, const QString &pantalla,
                           const QString &foco) {
        ClsIL il;
        std::remove_reference_t<decltype(contrato)> c;
        if (Abre_Fila({columna}, [&] {
                c = (il.*recupera)(m_estado.Base_ZJ(), m_estado.Nif(), m_estado.Discrimi(), m_estado.SubIL(),
                                   m_estado.Con_Sus_Filas().QXZJ_IDPRO, qint32(m_grid->valor(columna).toLongLong()));
                return !il.Lectura_Fallida();
            }) != AccionUsuario::Estado::Guardado)
            return;
        m_estado.gsModoContrato = QStringLiteral("MODIFICAR");
        ultimo = c.QXZJ_IDCON;
        contrato = guardado = c;
        m_contratacion.Ir(pantalla, foco, this);
    };
    if (A_La_Fecha())
        abrir(&ClsIL::Recupera_ContratoFecha, m_estado.gtContratoFecha, m_estado.gtContratoFechaGuardado,
              m_estado.glUltimoContratoFecha, QStringLiteral("FrmPN21"), QStringLiteral("QXZJ_DNI"));
    else
        abrir(&ClsIL::Recupera_ContratoPosterior, m_estado.gtContratoPosterior, m_estado.gtContratoPosteriorGuardado,
              m_estado.glUltimoContratoPosterior, QStringLiteral("FrmPN31"), QStringLiteral("QXZJ_TIPCON"));
}

// A contract at date goes with the project's pay total worked out again from the contracts left,
// in one transaction; a later contract touches no total. Either only while the contract is the row
// listed and the project the one the screens opened: a contract another copy deleted (perhaps
// storing another under its number) is told, nothing is deleted and the list is read again; a
// project another copy deleted (and perhaps stored anew under its number, with contracts of its
// own) is told, nothing is deleted, and the screens go back to the project list.
void FrmPN2::Borrar()
{
    const int fila = m_grid->filaActual();
    if (m_grid->filas() == 0 || fila == 0)
        return;
    if (!Avisos::Pregunta(m_estado, this, 276, 143, 3))
        return;
    const QString base = m_estado.Base_ZJ();
    const qint32 id = qint32(m_grid->valor(fila, A_La_Fecha() ? 7 : 1).toLongLong());
    const qint32 proyecto = m_estado.Con_Sus_Filas().QXZJ_IDPRO;
    const db::Identity identidad = m_grid->identidad(fila);
    const T_clsIL &p = m_estado.gtProyecto;
    AccionUsuario::Resultado resultado = AccionUsuario::Resultado::Hecho;
    if (A_La_Fecha()) {
        const T_clsContratoFecha listado{.QXZJ_NIF = m_estado.Nif(), .QXZJ_DISCRIMI = m_estado.Discrimi(),
                                         .QXZJ_SUBTIPO = m_estado.SubIL(), .QXZJ_IDPRO = proyecto, .QXZJ_IDCON = id,
                                         .Identidad = identidad};
        m_contratacion.Cambiar_Contratos_Fecha(this, [&](ClsIL &t) {
            return t.Borrar_ContratoFecha(base, listado.QXZJ_NIF, listado.QXZJ_DISCRIMI, listado.QXZJ_SUBTIPO,
                                          proyecto, id, identidad, p);
        }, ClsIL::Fila(listado), &resultado, AccionUsuario::Aviso::Borrar);
    } else {
        const T_clsContratoPosterior listado{.QXZJ_NIF = m_estado.Nif(), .QXZJ_DISCRIMI = m_estado.Discrimi(),
                                             .QXZJ_SUBTIPO = m_estado.SubIL(), .QXZJ_IDPRO = proyecto,
                                             .QXZJ_IDCON = id, .Identidad = identidad};
        m_contratacion.Cambiar_Contratos(this, [&](ClsIL &t) {
            return t.Borrar_ContratoPosterior(base, listado.QXZJ_NIF, listado.QXZJ_DISCRIMI, listado.QXZJ_SUBTIPO,
                                              proyecto, id, identidad, p);
        }, ClsIL::Fila(listado), &resultado, AccionUsuario::Aviso::Borrar);
    }
    if (resultado == AccionUsuario::Resultado::Sin_Padre && !m_contratacion.Sigue_O_Cierra(this))
        return;
    Carga_Grid();
    Habilita_Botones();
    if (m_grid->filas() > 0)
        m_grid->setFilaActual(std::min(fila, m_grid->filas()));
}

} // namespace zj04
