#include "apps/umbrella/PaginaNotificacion.h"
#include "apps/umbrella/FrmRELE.h"
#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/PaginaDomicilio.h"
#include "libs/common/Textos.h"
#include "platform/ui/ComprobacionSalida.h"

#include <QLabel>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace {

const PaginaDatos::Campo kCampos[] = {
    {29, &T_clsDG::DG_RESPONSA},   {30, &T_clsDG::DG_DNIRESPON}, {31, &T_clsDG::DG_DOMNOTIF},
    {32, &T_clsDG::DG_MUNNOTIF},   {33, &T_clsDG::DG_CPOSNOTIF}, {34, &T_clsDG::DG_EMAILNOTIF},
    {35, &T_clsDG::DG_TFNONOTIF},  {26, &T_clsDG::DG_TFNONOTIF2}, {36, &T_clsDG::DG_FAXNOTIF},
};

} // namespace

PaginaNotificacion::PaginaNotificacion(PaginaDomicilio *domicilio, QWidget *parent)
    : PaginaDatos(1, parent), m_domicilio(domicilio)
{
    m_representante = Boton(QStringLiteral("Boton(6)"), this, 120, 300, 4200, 405);
    m_copiar = Boton(QStringLiteral("Boton(7)"), this, 4560, 300, 4200, 405);
    Filas(this, 3000, 3240, {{52, 29, 930, 6000, 50}, {0, 30, 1290, 1500, 8}});
    Caja(38, this, 4800, 1290, 375, 1);
    Filas(this, 3000, 3240, {{56, 31, 1650, 6000, 50}, {54, 33, 2010, 900, 5}, {55, 32, 2370, 900, 5}});
    Fila_Municipio(32, 33, 5, QStringLiteral("NOTIF"), 53, 3000, 3240, 2370);
    Filas(this, 3000, 3240, {{59, 34, 3090, 6000, 50}, {58, 35, 3450, 2200, 15}, {36, 26, 3810, 2200, 15},
                             {57, 36, 4170, 2200, 15}});

    setCampos(kCampos);
    setPrimerControl(Dato(29));
    Al_Salir_Letra(30, 38);
    connect(m_representante, &QPushButton::clicked, this, &PaginaNotificacion::Elegir_Representante);
    connect(m_copiar, &QPushButton::clicked, this, &PaginaNotificacion::Copiar_Domicilio);
}

void PaginaNotificacion::Limpiar()
{
    PaginaDatos::Limpiar();
    Poner(38, QString());
}

void PaginaNotificacion::Cargar(const T_clsDG &entidad)
{
    PaginaDatos::Cargar(entidad);
    // The letter of the stored number is shown, never stored.
    if (!entidad.DG_DNIRESPON.isEmpty())
        Poner(38, Letra_De(entidad.DG_DNIRESPON));
}

void PaginaNotificacion::Carga_Textos()
{
    Poner_Etiquetas({{52, 411}, {0, 412}, {56, 413}, {55, 414}, {53, 415}, {54, 416}, {59, 417}, {58, 418},
                     {36, 463}, {57, 419}});
    m_representante->setText(Carga_Texto(9008));
    m_copiar->setText(Carga_Texto(9009));
}

std::optional<PaginaDatos::Hueco> PaginaNotificacion::Primer_Hueco()
{
    if (auto hueco = Primer_Blanco({{6004, 5017, 29}, {6004, 5011, 30}}))
        return hueco;
    if (Texto(38).toUpper() != Letra_De(Texto(30))) {
        Poner(38, QString());
        return Hueco{6005, 5037, 30};
    }
    if (auto hueco = Primer_Blanco({{6004, 5012, 31}}))
        return hueco;
    if (auto hueco = Hueco_Domicilio(32, 5014, 33))
        return hueco;
    return Primer_Blanco({{6004, 5019, 35}});
}

void PaginaNotificacion::Elegir_Representante()
{
    // The picker lists the representatives stored under the entity's key: never another entity's,
    // stored there since another copy deleted this one (told, and back to the entity list). Where
    // the entity could not be read, the picker's list cannot be read either and says so, to be read
    // by a click once the file is free.
    if (!ModVaCo::gcRegistro.Sigue(this))
        return;
    const std::optional<Representante> r = FrmRELE::Elegir(this);
    if (!r)
        return;
    // Another copy may have added or deleted representatives since page 1's list was read.
    m_domicilio->Carga_Grid_Rele();
    Poner(29, r->nombre);
    Poner(30, r->dni);
    Poner(38, r->letra);
}

void PaginaNotificacion::Copiar_Domicilio()
{
    const int desde[6] = {1, 2, 3, 7, 8, 9};
    const int hacia[6] = {31, 32, 33, 34, 35, 36};
    for (int i = 0; i < 6; ++i)
        Poner(hacia[i], m_domicilio->Texto(desde[i]));
    // The municipality's name and province follow the code copied, as when it is typed: its
    // check looks them up, and a code it refuses is told and takes the focus.
    ComprobacionSalida::De(Dato(32))->Comprobar();
}
