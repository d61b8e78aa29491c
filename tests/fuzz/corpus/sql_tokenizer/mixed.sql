select 'it''s' "Nome", :1, .5e3, 1.5 from t /* a/b */ -- fim
where a || b <= :B and x != 1;