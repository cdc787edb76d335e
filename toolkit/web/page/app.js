// The page's connection to the program: one WebSocket, opened with the
// token; the status line says when the socket closes, and why.
'use strict';
const AW = {
  socket: null,
  status(text) { document.getElementById('status').textContent = text; },
  connect() {
    const url = 'ws://' + location.host + '/ws?token=' + encodeURIComponent(window.AW_TOKEN);
    AW.socket = new WebSocket(url);
    AW.socket.onopen = () => AW.status('connected');
    AW.socket.onclose = (event) => AW.status('closed: ' + (event.reason || 'connection lost'));
    AW.socket.onmessage = (event) => {
      if (typeof event.data === 'string') {
        const message = JSON.parse(event.data);
        if (message.t === 'end') AW.status('the program ended');
      }
    };
  },
  send(message) {
    if (AW.socket && AW.socket.readyState === WebSocket.OPEN) AW.socket.send(JSON.stringify(message));
  },
};
window.addEventListener('load', AW.connect);
