/*
 * Reads a program's start settings into one value and works out from them the folder of its
 * databases. Leer keeps each text it reads under an upper-case section and key, and valor,
 * nombreBase and the path methods look it up there without going back to the file. A key that Leer
 * did not read is therefore found empty later.
 */
#include "apps/shared/Ajustes.h"
#include "platform/db/Bootstrap.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Paths.h"
#include "libs/entity/ModIdioma.h"

namespace {

QString nombre(const QString &seccion, const QString &clave)
{
    return (seccion + u'/' + clave).toUpper();
}

} // namespace

Ajustes Ajustes::Leer(const QString &carpeta, const QList<Clave> &claves, Bases bases)
{
    Ajustes a;
    a.carpeta = Paths::normalise(carpeta);
    a.usuario = ModIdioma::Obtener_Usuario();
    a.rutaIni = Bootstrap::settingsPath(a.carpeta);
    const ModIni::Perfil perfil(a.rutaIni);
    auto leer = [&](const QString &seccion, const QString &clave) {
        const QString v = perfil.leer(seccion, clave);
        a.m_valores.insert(nombre(seccion, clave), v);
        return v;
    };
    a.extenBas = leer(QStringLiteral("Parametros"), QStringLiteral("EXTENBAS"));
    for (const Clave &c : claves)
        leer(QString::fromUtf8(c.seccion), QString::fromUtf8(c.clave));
    const QString carpetaBases = bases == Bases::Fija
        ? QStringLiteral("/Bases/")
        : leer(QStringLiteral("Parametros"), QStringLiteral("UBICA")) + u'/';
    a.rutaBases = Paths::join(a.carpeta, carpetaBases);
    return a;
}

QString Ajustes::valor(const QString &seccion, const QString &clave) const
{
    return m_valores.value(nombre(seccion, clave));
}

QString Ajustes::nombreBase(const QString &clave) const
{
    // With "GENERAL" under the key and "mdb" as the extension this gives "GENERAL.mdb"; a key not
    // read leaves just ".mdb".
    return valor(QStringLiteral("Parametros"), clave) + u'.' + extenBas;
}

void Ajustes::fijarLetra(const QString &letra)
{
    letraIdioma = letra;
    idioma = letra == u"C" ? 1 : 2;
}
