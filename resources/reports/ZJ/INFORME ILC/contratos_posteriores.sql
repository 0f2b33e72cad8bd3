-- The later contracts with the texts of their codes.
-- An occupation code is named by its first title, as its box on the contract screen names it.
SELECT P.*,
       CASE P.QXZJ_SEXO WHEN 1 THEN 'Hombre' WHEN 2 THEN 'Mujer' END AS SEXO_T,
       Tabla_Tipo_Contrato.DESC_CAS AS TIPCON_T,
       (SELECT CNO_T FROM DBQXCNO WHERE DBQXCNO.ID_CNO = P.QXZJ_CNO ORDER BY CNO_T LIMIT 1) AS CNO_T,
       CASE WHEN P.QXZJ_COLEC = '9' THEN 'OTROS' ELSE Tabla_Colectivos_Contratos_IL.DESC_CAS END AS COLEC_T,
       DBQXMUNI.MUTANMUN AS MUN_T
FROM DBQXILCP P
LEFT JOIN Tabla_Tipo_Contrato ON Tabla_Tipo_Contrato.CODIGO = P.QXZJ_TIPCON
LEFT JOIN Tabla_Colectivos_Contratos_IL ON Tabla_Colectivos_Contratos_IL.CODIGO = P.QXZJ_COLEC
LEFT JOIN DBQXMUNI ON DBQXMUNI.RNCECMUN = P.QXZJ_MUNI
WHERE P.QXZJ_NIF = :QXZJ_NIF AND P.QXZJ_DISCRIMI = :QXZJ_DISCRIMI AND P.QXZJ_SUBTIPO = :QXZJ_SUBTIPO AND P.QXZJ_IDPRO = :QXZJ_IDPRO
ORDER BY P.QXZJ_IDCON
