#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/ModXML.h"
#include "platform/ui/clsMensaje.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

// The diskette is a folder standing for the drive's root: readable when the folder exists and
// can be listed, empty when it holds no entry at all.

namespace ModXML {

bool Disquetera_Accesible()
{
    const QString carpeta = ModVaCo::gtDisco.DISQUETERA;
    const QFileInfo info(carpeta);
    if (!carpeta.isEmpty() && info.isDir() && info.isReadable() && QDir(carpeta).isReadable())
        return true;
    CajaSistema::Mostrar(Fijo("Operación cancelada.", "Eragiketa eten egin da."),
                         Fijo("Se ha producido un error al acceder a la Unidad A: ",
                              "A: unitatera sartzenean akats bat gertatu da.")
                             + u'\r'
                             + Fijo("Compruebe que la disquetera es accesible y que el disquete este formateado.",
                                    "Disketera ondo dagoela eta disketea formatuta dagoela egiaztatu ezazu."),
                         CajaSistema::Icono::Critico);
    return false;
}

bool Disquete_Vacio()
{
    return QDir(ModVaCo::gtDisco.DISQUETERA)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .isEmpty();
}

qint64 Espacio_Disco(bool libre)
{
    const QStorageInfo unidad(ModVaCo::gtDisco.DISQUETERA);
    return libre ? unidad.bytesAvailable() : unidad.bytesTotal();
}

} // namespace ModXML
