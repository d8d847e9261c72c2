import QtQuick

FormPanel {
    objectName: "passwordResetPanel"
    sprite: "lock"
    tint: Theme.patience
    titleTerm: "account/forgot"
    leadTerm: "account/reset/lead"

    EmailField { actionName: "resetPassword" }
    Item { width: 1; height: 1 }
    Button { objectName: "submit"; width: parent.width; term: "account/reset/submit"; actionName: "resetPassword" }
    Caption { objectName: "noMail"; width: parent.width; topPadding: 8; term: "account/reset/nomail"; horizontalAlignment: Text.AlignHCenter }
}
