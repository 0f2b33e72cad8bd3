#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/ModXML.h"

// The description of the six databases of the work folder and the compressed copies of the
// description and of each database, side by side in the work folder.

namespace ModXML {

namespace {

bool fallaXml(const clsXml &xml)
{
    return Falla(xml.Ultimo_Error().description);
}

} // namespace

clsXml::Identificacion Datos_Identificacion()
{
    const T_clsDG &e = ModVaCo::gtEntidad;
    return {
        {QStringLiteral("FJ"), e.DG_FJURIDICA},
        {QStringLiteral("NIF"), e.DG_NIF},
        {QStringLiteral("DISCRIMINANTE"), e.DG_DISCRIMI},
        {QStringLiteral("RAZON_SOCIAL"), e.DG_RAZSOCIAL},
        {QStringLiteral("DEPARTAMENTO"), e.DG_DEPARTAMENTO},
        {QStringLiteral("DIRE"), e.DG_DOMSOCIAL},
        {QStringLiteral("MUNI"), e.DG_MUNSOCIAL},
        {QStringLiteral("CP"), e.DG_CPOSSOCIAL},
        {QStringLiteral("EMAIL"), e.DG_EMAIL},
        {QStringLiteral("TFIJO"), e.DG_TFNO},
        {QStringLiteral("FAX"), e.DG_FAX},
        {QStringLiteral("RESP_DNI"), e.DG_DNIRESPON},
        {QStringLiteral("RESP_NOMBRE"), e.DG_RESPONSA},
    };
}

bool Genera_XML()
{
    const T_Disco &d = ModVaCo::gtDisco;
    // The description lists the databases in this order.
    const QStringList cortos{d.BASGEN, d.BASWQ, d.BASJZ, d.BASZJ, d.BASXK, d.BASKW};
    QVector<T_Bases> bases;
    for (const QString &corto : cortos)
        bases.append(T_Bases{d.UBICATMP, corto, d.EXTENBAS, QString()});

    clsXml xml;
    const T_XML descripcion{d.UBICATMP, d.NOMBREXML + QStringLiteral(".xml"), d.EXTENXMLC};
    if (!xml.Generar_XML(Datos_Identificacion(), bases, descripcion))
        return fallaXml(xml);
    if (!xml.Comprime_XML(descripcion))
        return fallaXml(xml);
    for (const QString &corto : cortos) {
        if (!xml.Comprime_XML(T_XML{d.UBICATMP, corto + u'.' + d.EXTENBAS, d.EXTENBDC}))
            return fallaXml(xml);
    }
    return true;
}

} // namespace ModXML
