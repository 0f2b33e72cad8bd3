-- The contracts at date with the texts of their codes.
-- An occupation code is named by its first title, as its box on the contract screen names it.
SELECT C.*,
       CASE C.QXZJ_SEXO WHEN 1 THEN 'Hombre' WHEN 2 THEN 'Mujer' END AS SEXO_T,
       CASE C.QXZJ_JORNADA WHEN 1 THEN 'Completa' WHEN 2 THEN 'Parcial' END AS JORNADA_T,
       Tabla_Tipo_Contrato.DESC_CAS AS TIPCON_T, T01_Titulaciones_Academicas.DESC_CAS AS TITACA_T,
       Tabla_Categorias_Profesionales.DESC_CAS AS GRUCOT_T,
       MP.MUTANMUN AS MUN_PERSONA, MC.MUTANMUN AS MUN_CENTRO,
       (SELECT CNO_T FROM DBQXCNO WHERE DBQXCNO.ID_CNO = C.QXZJ_OCUPACION ORDER BY CNO_T LIMIT 1) AS OCUPACION_T
FROM DBQXILDC C
LEFT JOIN Tabla_Tipo_Contrato ON Tabla_Tipo_Contrato.CODIGO = C.QXZJ_TIPCON
LEFT JOIN T01_Titulaciones_Academicas ON T01_Titulaciones_Academicas.CODIGO = C.QXZJ_TITACA
LEFT JOIN Tabla_Categorias_Profesionales ON Tabla_Categorias_Profesionales.CODIGO = C.QXZJ_GRUCOT
LEFT JOIN DBQXMUNI MP ON MP.RNCECMUN = C.QXZJ_MUNICIPIO
LEFT JOIN DBQXMUNI MC ON MC.RNCECMUN = C.QXZJ_CENTRO_MUNICIPIO
WHERE C.QXZJ_NIF = :QXZJ_NIF AND C.QXZJ_DISCRIMI = :QXZJ_DISCRIMI AND C.QXZJ_SUBTIPO = :QXZJ_SUBTIPO AND C.QXZJ_IDPRO = :QXZJ_IDPRO
ORDER BY C.QXZJ_IDCON
