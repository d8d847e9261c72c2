import QtQuick

Row {
    Button {
        objectName: "terms"
        width: parent.width / 2
        height: 56
        kind: Button.Quiet
        size: Theme.smallSize
        textColor: Theme.softText
        term: "onboarding/terms"
        actionName: "showTerms"
    }
    Button {
        objectName: "privacy"
        width: parent.width / 2
        height: 56
        kind: Button.Quiet
        size: Theme.smallSize
        textColor: Theme.softText
        term: "onboarding/privacy"
        actionName: "showPrivacy"
    }
}
