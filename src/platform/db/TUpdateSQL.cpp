/*
 * Chooses or builds the SQL that writes one changed row of a dataset. A statement set by the owner
 * is used as it is; otherwise, given a table name, StatementFor builds one from the fields'
 * provider flags. The generated parameters are field names, with OLD_ in front for values as read,
 * which is the form TQuery expects when it binds a record. Names are checked before they enter the
 * text.
 */
#include "platform/db/TUpdateSQL.h"

#include <QRegularExpression>

#include "platform/db/DBErrors.h"

namespace zeldu {

TStrings& TUpdateSQL::SQL(TUpdateKind kind) {
    switch (kind) {
        case TUpdateKind::ukInsert:
            return insertSQL_;
        case TUpdateKind::ukDelete:
            return deleteSQL_;
        case TUpdateKind::ukModify:
            break;
    }
    return modifySQL_;
}

// The non-const overload only picks a member and changes nothing, so one switch can serve both.
const TStrings& TUpdateSQL::SQL(TUpdateKind kind) const { return const_cast<TUpdateSQL*>(this)->SQL(kind); }

namespace {

QString datasetName(const TDataSet& dataSet) {
    return dataSet.Name().isEmpty() ? QStringLiteral("Query") : dataSet.Name();
}

// Names written into a generated statement are plain identifiers, so no column name can change what
// the statement does.
void checkIdentifier(const TDataSet& dataSet, const QString& name) {
    // Accepts T or S.T; a space, a quote or a second dot is refused, and such a name needs a
    // statement written by hand.
    static const QRegularExpression plain(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$"));
    if (!plain.match(name).hasMatch())
        throw EDatabaseError(QStringLiteral("%1: '%2' cannot be written into a generated update statement")
                                 .arg(datasetName(dataSet), name));
}

// The persisted fields that carry the flag (blobs left out where asked).
QStringList fieldsWith(const TDataSet& dataSet, TProviderFlag flag, bool withBlobs) {
    QStringList names;
    for (const TField* field : dataSet.Fields())
        if (field->ProviderFlags().testFlag(flag) && !field->NotPersisted() && (withBlobs || !field->IsBlob())) {
            checkIdentifier(dataSet, field->FieldName());
            names << field->FieldName();
        }
    return names;
}

QStringList fieldsToWrite(const TDataSet& dataSet, const QString& table) {
    QStringList names = fieldsWith(dataSet, pfInUpdate, true);
    if (names.isEmpty())
        throw EDatabaseError(
            QStringLiteral("%1: no field to write into %2 (none has pfInUpdate)").arg(datasetName(dataSet), table));
    return names;
}

QString rowCondition(const TDataSet& dataSet, const QString& table) {
    QStringList conditions;
    for (const QString& name : fieldsWith(dataSet, pfInWhere, false)) {
        // :OLD_X binds a field named OLD_X when there is one, not X as read.
        if (dataSet.FindField(QStringLiteral("OLD_") + name))
            throw EDatabaseError(QStringLiteral("%1: a field OLD_%2 hides the value of %2 as read")
                                     .arg(datasetName(dataSet), name));
        // For ID this gives (ID = :OLD_ID OR (ID IS NULL AND :OLD_ID IS NULL)). The second half is
        // needed because in SQL a comparison with NULL is not true, so a row whose field was read
        // as NULL would not be found.
        conditions << QStringLiteral("(%1 = :OLD_%1 OR (%1 IS NULL AND :OLD_%1 IS NULL))").arg(name);
    }
    if (conditions.isEmpty())
        throw EDatabaseError(QStringLiteral("%1: no field finds the row in %2 (none has pfInWhere)")
                                 .arg(datasetName(dataSet), table));
    return conditions.join(QStringLiteral(" AND "));
}

}  // namespace

QString TUpdateSQL::StatementFor(TUpdateKind kind, const TDataSet& dataSet) const {
    const QString set = SQL(kind).Text();
    // Text made only of white space or line breaks counts as no statement. With no table name
    // either, it is returned as it is, and TQuery then writes nothing for the record.
    if (!set.trimmed().isEmpty() || tableName_.isEmpty()) return set;
    checkIdentifier(dataSet, tableName_);
    switch (kind) {
        case TUpdateKind::ukInsert: {
            const QStringList names = fieldsToWrite(dataSet, tableName_);
            // For A and B the joins give "A, B" and "A, :B"; the colon in front of %3 supplies the
            // first one, making VALUES (:A, :B).
            return QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                .arg(tableName_, names.join(QStringLiteral(", ")), names.join(QStringLiteral(", :")));
        }
        case TUpdateKind::ukModify: {
            QStringList assignments;
            for (const QString& name : fieldsToWrite(dataSet, tableName_))
                assignments << QStringLiteral("%1 = :%1").arg(name);
            return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(tableName_, assignments.join(QStringLiteral(", ")), rowCondition(dataSet, tableName_));
        }
        case TUpdateKind::ukDelete:
            break;
    }
    return QStringLiteral("DELETE FROM %1 WHERE %2").arg(tableName_, rowCondition(dataSet, tableName_));
}

}  // namespace zeldu
