import QtQuick

FormPanel {
    objectName: "passwordThanksPanel"
    headroom: 260
    sprite: "icon_mail"
    tint: Theme.adaptability
    titleTerm: "account/thanks/title"
    leadTerm: "account/thanks/lead"

    Button { objectName: "done"; mainAction: true; width: parent.width; term: "account/thanks/done"; actionName: "back" }
}
