import QtQuick

Field {
    objectName: "password"
    term: "account/password"
    sprite: "lock"
    secret: true
}
