import QtQuick

Surface {
    radius: Theme.radius
    color: Theme.card
    borderColor: Theme.line
    borderWidth: 2
}
