import QtQuick

FormPanel {
    id: panel

    property bool offersReset: false

    objectName: "loginPanel"
    sprite: "icon_heart"
    tint: Theme.precision
    titleTerm: "account/login/title"
    leadTerm: "account/login/lead"

    EmailField {}
    PasswordField { actionName: "emailLogIn" }
    Item { width: 1; height: 1 }
    Button { objectName: "submit"; width: parent.width; term: "account/login/submit"; actionName: "emailLogIn" }
    FacebookButton { actionName: "facebookLogIn" }
    Loader {
        width: parent.width
        active: panel.offersReset
        sourceComponent: Button { objectName: "forgot"; kind: Button.Quiet; term: "account/forgot"; actionName: "showPasswordReset" }
    }
}
