#include "platform/ui/clsMensaje.h"
#include "platform/sys/ErrorReporter.h"
#include "platform/ui/Bloqueos.h"
#include "platform/ui/Ventanas.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QStyle>

namespace {

struct Estado {
    bool activo = false;
    QQueue<int> respuestas;
    QList<MensajesPrueba::Mostrado> mostrados;
};

Estado &estado()
{
    static Estado e;
    return e;
}

struct Boton {
    int respuesta;
    const char *castellano;
    const char *euskera;
    QMessageBox::ButtonRole rol;
};

const Boton kAceptar{clsMensaje::Aceptar, "Aceptar", "Onartu", QMessageBox::AcceptRole};
const Boton kSi{clsMensaje::Si, "Sí", "Bai", QMessageBox::YesRole};
const Boton kNo{clsMensaje::No, "No", "Ez", QMessageBox::NoRole};
const Boton kAbortar{clsMensaje::Abortar, "Abortar", "Eten", QMessageBox::RejectRole};
const Boton kReintentar{clsMensaje::Reintentar, "Reintentar", "Berriro saiatu",
                        QMessageBox::AcceptRole};
const Boton kIgnorar{clsMensaje::Ignorar, "Ignorar", "Ez ikusi", QMessageBox::AcceptRole};
const Boton kCancelar{clsMensaje::Cancelar, "Cancelar", "Utzi", QMessageBox::RejectRole};

QList<Boton> botonesDe(int botones)
{
    switch (botones) {
    case clsMensaje::SiNo: return {kSi, kNo};
    case clsMensaje::AbortarReintentarIgnorar: return {kAbortar, kReintentar, kIgnorar};
    case clsMensaje::ReintentarCancelar: return {kReintentar, kCancelar};
    default: return {kAceptar};
    }
}

QMessageBox::Icon iconoDe(int tipo)
{
    switch (tipo) {
    case clsMensaje::Error: return QMessageBox::Critical;
    case clsMensaje::Informacion: return QMessageBox::Information;
    case clsMensaje::Pregunta: return QMessageBox::Question;
    default: return QMessageBox::Warning;
    }
}

QWidget *propietarioDe(QWidget *w)
{
    if (w)
        return w->window();
    return QApplication::activeWindow();
}

// Where a box stands on the screen, and the main window of the program it belongs to.
MensajesPrueba::Lugar Lugar(const QWidget &caja)
{
    MensajesPrueba::Lugar l;
    l.caja = caja.frameGeometry();
    if (const QWidget *p = Ventanas::Ventana_Principal(caja.parentWidget()))
        l.principal = p->frameGeometry();
    return l;
}

} // namespace

int clsMensaje::respuestaSinEleccion(int botones)
{
    switch (botones & ~SegundoPorDefecto) {
    case SiNo: return No;
    case AbortarReintentarIgnorar: return Abortar;
    case ReintentarCancelar: return Cancelar;
    default: return Aceptar;
    }
}

int clsMensaje::Mostrar(const QString &titulo, const QString &texto, int tipo, int botones,
                        const QString &letra)
{
    QString l = letra;
    return Mostrar(titulo, texto, tipo, botones, l);
}

int clsMensaje::Mostrar(const QString &titulo, const QString &texto, int tipo, int botones,
                        QString &letra)
{
    const int sinEleccion = respuestaSinEleccion(botones);
    const QList<Boton> lista = botonesDe(botones & ~SegundoPorDefecto);
    const int porDefecto = lista.value((botones & SegundoPorDefecto) && lista.size() > 1 ? 1 : 0).respuesta;

    const bool castellano = letra.compare(QStringLiteral("C"), Qt::CaseInsensitive) == 0;
    QMessageBox caja(propietarioDe(m_propietario));
    caja.setWindowTitle(titulo);
    QString lineas = texto;
    lineas.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    caja.setText(lineas);
    caja.setIcon(iconoDe(tipo));
    QHash<QAbstractButton *, int> respuestas;
    for (const Boton &b : lista) {
        QPushButton *p = caja.addButton(QString::fromUtf8(castellano ? b.castellano : b.euskera),
                                        b.rol);
        respuestas.insert(p, b.respuesta);
        if (b.respuesta == sinEleccion)
            caja.setEscapeButton(p);
    }
    caja.setDefaultButton(qobject_cast<QPushButton *>(respuestas.key(porDefecto)));
    Ventanas::Centrar_En_Propietario(&caja);
    if (MensajesPrueba::activo())
        return MensajesPrueba::registrar({titulo, texto, tipo, botones & ~SegundoPorDefecto, porDefecto, letra,
                                          false, false, Lugar(caja)},
                                         sinEleccion);
    caja.exec();
    return respuestas.value(caja.clickedButton(), sinEleccion);
}

namespace CajaSistema {

void Mostrar(const QString &titulo, const QString &texto, Icono icono, QWidget *propietario)
{
    QMessageBox caja(icono == Icono::Critico ? QMessageBox::Critical : QMessageBox::NoIcon, titulo,
                     texto, QMessageBox::Ok, propietarioDe(propietario));
    Ventanas::Centrar_En_Propietario(&caja);
    if (MensajesPrueba::activo()) {
        MensajesPrueba::registrar({titulo, texto, -1, -1, clsMensaje::Aceptar, QString(), true, icono == Icono::Critico,
                                   Lugar(caja)},
                                  clsMensaje::Aceptar);
        return;
    }
    caja.exec();
}

} // namespace CajaSistema

void Instalar_Cajas_De_Error()
{
    ErrorReporter::install([](const QString &titulo, const QString &texto,
                              ErrorReporter::Icon icono) {
        CajaSistema::Mostrar(titulo, texto,
                             icono == ErrorReporter::Icon::Critical ? CajaSistema::Icono::Critico
                                                                    : CajaSistema::Icono::Ninguno);
    });
    Bloqueos::Instalar();
}

MensajesPrueba::MensajesPrueba()
{
    estado() = Estado();
    estado().activo = true;
}

MensajesPrueba::~MensajesPrueba()
{
    estado() = Estado();
}

void MensajesPrueba::responder(int respuesta)
{
    estado().respuestas.enqueue(respuesta);
}

void MensajesPrueba::responder(std::initializer_list<int> respuestas)
{
    for (int r : respuestas)
        responder(r);
}

int MensajesPrueba::pendientes() const
{
    return int(estado().respuestas.size());
}

const QList<MensajesPrueba::Mostrado> &MensajesPrueba::mostrados() const
{
    return estado().mostrados;
}

QStringList MensajesPrueba::fueraDeLaVentana()
{
    QStringList r;
    for (const Mostrado &m : estado().mostrados) {
        if (m.lugar.principal.isValid() && !m.lugar.principal.contains(m.lugar.caja))
            r << QStringLiteral("\"%1\" stands at %2,%3 %4x%5, outside the main window %6,%7 %8x%9")
                     .arg(m.texto)
                     .arg(m.lugar.caja.x()).arg(m.lugar.caja.y()).arg(m.lugar.caja.width()).arg(m.lugar.caja.height())
                     .arg(m.lugar.principal.x()).arg(m.lugar.principal.y())
                     .arg(m.lugar.principal.width()).arg(m.lugar.principal.height());
    }
    return r;
}

QStringList MensajesPrueba::textos() const
{
    QStringList r;
    for (const Mostrado &m : estado().mostrados)
        r << m.texto;
    return r;
}

void MensajesPrueba::limpiar()
{
    estado().mostrados.clear();
    estado().respuestas.clear();
}

bool MensajesPrueba::activo()
{
    return estado().activo;
}

int MensajesPrueba::registrar(const Mostrado &m, int sinEleccion)
{
    estado().mostrados << m;
    return estado().respuestas.isEmpty() ? sinEleccion : estado().respuestas.dequeue();
}
