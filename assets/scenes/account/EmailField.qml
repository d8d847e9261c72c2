import QtQuick

Field {
    id: field

    objectName: "email"
    term: "account/email"
    sprite: "icon_mail"
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
    onTextEdited: App.trigger(field, "emailEdited", 0)
}
