import QtQuick

FormPanel {
    objectName: "registerPanel"
    sprite: "icon_user"
    tint: Theme.adaptability
    titleTerm: "account/register/title"
    leadTerm: "account/register/lead"

    Field {
        id: name
        objectName: "name"
        term: "account/name"
        sprite: "icon_user"
        maximumLength: 64
        onTextEdited: App.trigger(name, "nameEdited", 0)
    }
    EmailField {}
    PasswordField { actionName: "emailSignUp" }
    Item { width: 1; height: 1 }
    Button { objectName: "submit"; width: parent.width; term: "account/register/submit"; actionName: "emailSignUp" }
    FacebookButton { actionName: "facebookSignUp" }
    Button { objectName: "logIn"; width: parent.width; kind: Button.Quiet; term: "account/haveaccount"; actionName: "showLogIn" }
}
