/*
 * Runs single SQL statements for the rest of the program. Each routine builds a RoutineQuery,
 * binds its values as parameters, then opens or executes it, and the reading ones return a value
 * from the first row. Names that go into the SQL text cannot be bound, so they pass
 * requireIdentifier before the query exists. Nothing is kept between calls except in the database,
 * where LimpaClausula and InsereClausula work on the same clause table.
 */
#include "common/U_ZELDU.h"

#include <exception>

#include "platform/db/TQuery.h"

namespace zeldu {
namespace {

// A query on the shared database, created for one statement and freed on every road out.
struct RoutineQuery {
    TQuery query;
    explicit RoutineQuery(std::initializer_list<QString> lines) {
        query.SetDatabaseName(kDataBase);
        for (const QString& line : lines) query.SQL().Add(line);
    }
};

void requireIdentifier(const QString& name) {
    if (!isPlainIdentifier(name))
        throw EZeldu(QStringLiteral("Nome inválido para o comando SQL: \"%1\"").arg(name));
}

// Only a to z move, by the fixed distance of 32, so accented letters keep their case: "Pão"
// becomes "PãO".
QString asciiUpper(QString text) {
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return text;
}

Variant firstValueOrNull(TQuery& query) {
    if (query.Eof() || query.Fields().empty()) return Variant::null();
    return query.Fields().front()->Value();
}

// The returned text also closes the column list that InsereClausula opens, so a new case must
// carry the bracket. nullptr marks a kind the clause table does not take.
const char* clauseColumnLine(VarType type) {
    switch (type) {
        case VarType::Smallint:
        case VarType::Integer:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Byte:
            return "NUMERO ) ";
        case VarType::Date:
            return "DATA )";
        case VarType::String:
            return "CARACTER ) ";
        default:
            return nullptr;
    }
}

}  // namespace

bool isPlainIdentifier(const QString& name) {
    if (name.isEmpty()) return false;
    for (const QString& part : name.split(u'.')) {
        // An empty part, as in "A..B" or ".A", is refused before front(), which must not be called
        // on an empty string.
        if (part.isEmpty()) return false;
        const QChar first = part.front();
        if (!((first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z'))) return false;
        for (const QChar c : part) {
            const bool valid = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                               (c >= u'0' && c <= u'9') || c == u'_' || c == u'$' || c == u'#';
            if (!valid) return false;
        }
    }
    return true;
}

QString NomeEmpresa(double empresa) {
    if (empresa <= 0) return QStringLiteral("<Todas>");
    RoutineQuery q{
        QStringLiteral("select RAZAO_SOCIAL NOME from ZELDU_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")};
    q.query.ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa);
    q.query.Open();
    if (q.query.Eof()) return QString();
    return asciiUpper(q.query.FieldByName(QStringLiteral("NOME")).AsString());
}

QString UsuarioBanco() {
    // USER is a reserved word in Oracle, so the alias needs its quotes. dual gives one row, so
    // there is no Eof test.
    RoutineQuery q{QStringLiteral("select user \"USER\" from dual")};
    q.query.Open();
    return q.query.FieldByName(QStringLiteral("USER")).AsString();
}

Variant BuscaValor(const QString& tabela, const QString& campo, const QString& campoChave,
                   const QString& condicao, const Variant& chave) {
    requireIdentifier(tabela);
    requireIdentifier(campo);
    requireIdentifier(campoChave);
    RoutineQuery q{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela +
                   QStringLiteral(" WHERE ") + campoChave + QStringLiteral(" = :1")};
    // The brackets keep an OR inside the condition from escaping the key test: "A = 1 OR B = 2"
    // still applies only to rows whose key matches.
    if (!condicao.isEmpty()) q.query.SQL().Add(QStringLiteral("AND (") + condicao + u')');
    q.query.ParamByName(QStringLiteral("1")).SetAsString(chave.toString());
    q.query.Open();
    return firstValueOrNull(q.query);
}

Variant ValorConfiguracao(const QString& coluna) {
    requireIdentifier(coluna);
    RoutineQuery q{QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ZELDU.CONFIG_ZELDU")};
    q.query.Open();
    return firstValueOrNull(q.query);
}

Variant EmpresaAtual() {
    RoutineQuery q{QStringLiteral("select ZELDU.PKG_ZELDU.Get_Empresa EMPRESA from dual")};
    q.query.Open();
    const TField& empresa = q.query.FieldByName(QStringLiteral("EMPRESA"));
    return Variant::fromInteger(empresa.IsNull() ? 0 : empresa.AsInteger());
}

double ProximoSequencial(const QString& sequencia) {
    // Trimmed outside the try so that the handler's message can name it. The identifier check is
    // inside, so a malformed name is reported the same way as a missing sequence.
    const QString nome = sequencia.trimmed();
    try {
        requireIdentifier(nome);
        RoutineQuery q{QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")};
        // This takes a number from the sequence, and Oracle does not give it back on a rollback,
        // so gaps are normal.
        q.query.Open();
        return q.query.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (const std::exception&) {
        std::throw_with_nested(EZeldu(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!")));
    }
}

double DataHoraServidor() {
    RoutineQuery q{QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")};
    q.query.Open();
    return q.query.FieldByName(QStringLiteral("Data")).Value().toDateSerial();
}

// InsereClausula only adds rows, so a key used before must be emptied here before it gets a new
// list. A key without rows is no error.
void LimpaClausula(int chave) {
    RoutineQuery q{QStringLiteral("DELETE ZELDU.CLAUSULA_IN WHERE CHAVE = :Chave")};
    q.query.ParamByName(QStringLiteral("Chave")).SetAsInteger(chave);
    q.query.ExecSQL();
}

void InsereClausula(int chave, const Variant& valor) {
    const Variant dados = valor;
    // Chosen before the query is built, so a refused kind creates none. A Double gives "( CHAVE ,
    // NUMERO ) VALUES ( :CHAVE , :DADOS )".
    const char* column = clauseColumnLine(dados.type());
    if (!column) throw EZeldu(QStringLiteral("Tipo de dado inválido!"));
    RoutineQuery q{QStringLiteral("INSERT INTO ZELDU.CLAUSULA_IN ( CHAVE , "), QString::fromLatin1(column),
                   QStringLiteral("VALUES ( :CHAVE , :DADOS )")};
    q.query.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    q.query.ParamByName(QStringLiteral("DADOS")).SetAsString(dados.toString());
    q.query.ExecSQL();
}

}  // namespace zeldu
