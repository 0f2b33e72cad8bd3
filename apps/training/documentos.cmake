# Writes the five regulation documents of the training program into DESTINO as small one-page PDF
# files. SAMPLE DOCUMENTS: each says it stands in for the official text, which replaces it.
# Run as: cmake -DDESTINO=<folder> -P documentos.cmake

function(desplazamiento valor salida)
  string(LENGTH "${valor}" n)
  math(EXPR ceros "10 - ${n}")
  string(REPEAT "0" ${ceros} relleno)
  set(${salida} "${relleno}${valor}" PARENT_SCOPE)
endfunction()

function(pdf_muestra fichero titulo)
  set(contenido "BT /F1 16 Tf 60 780 Td (DOCUMENTO DE MUESTRA / LAGINA) Tj 0 -30 Td /F1 11 Tf (${titulo}) Tj 0 -20 Td (Sustituya este fichero por el documento oficial. / Ordeztu fitxategi hau agiri ofizialarekin.) Tj ET")
  string(LENGTH "${contenido}" largo)
  set(objetos
    "<< /Type /Catalog /Pages 2 0 R >>"
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>"
    "<< /Length ${largo} >>\nstream\n${contenido}\nendstream"
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")
  set(pdf "%PDF-1.4\n")
  set(xref "xref\n0 6\n0000000000 65535 f \n")
  set(i 1)
  foreach(objeto IN LISTS objetos)
    string(LENGTH "${pdf}" posicion)
    desplazamiento(${posicion} pos)
    string(APPEND xref "${pos} 00000 n \n")
    string(APPEND pdf "${i} 0 obj\n${objeto}\nendobj\n")
    math(EXPR i "${i} + 1")
  endforeach()
  string(LENGTH "${pdf}" inicio)
  string(APPEND pdf "${xref}trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n${inicio}\n%%EOF\n")
  file(WRITE "${DESTINO}/${fichero}" "${pdf}")
endfunction()

file(MAKE_DIRECTORY "${DESTINO}")
pdf_muestra("Decreto 57.pdf" "DECRETO FORAL 57/2004 - Obligaciones de facturacion")
pdf_muestra("Decreto 82.pdf" "DECRETO FORAL 82/2004 - Programa Kawira 2004")
pdf_muestra("Decreto Facturas.pdf" "Decreto Foral 133/1995 - Deber de expedir y entregar factura")
pdf_muestra("Faktura Dekretua.pdf" "133/1995 Foru Dekretua - Faktura egin eta emateko betebeharra")
pdf_muestra("Normativa-Arauakdiplomas.pdf" "Normas para diplomas y certificaciones / Diplomen eta ziurtagirien arauak")
pdf_muestra("LisConsulHom04.pdf" "Consultoras homologadas 2004")
pdf_muestra("LisConsulHom04E.pdf" "Homologatutako aholkularitzak 2004")
