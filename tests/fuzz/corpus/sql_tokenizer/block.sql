BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(:empresa); END;
begin x := 1; end;