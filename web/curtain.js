// What covers the game while it loads, and when it cannot go on.

const [curtain, bar, heading, detail, action] = ["curtain", "bar", "heading", "detail", "action"].map((id) =>
  document.getElementById(id),
);

const megabytes = (bytes) => (bytes / 1e6).toFixed(1);

export function showProgress(received, total) {
  const percent = Math.floor((100 * received) / total);
  bar.setAttribute("aria-valuenow", percent);
  bar.firstElementChild.style.width = `${percent}%`;
  heading.textContent = received < total ? "Loading" : "Calling the lift";
  detail.textContent = `${megabytes(received)} of ${megabytes(total)} MB`;
}

/** With an `actionLabel` there is a button, which reloads the page. */
export function showMessage(headingText, detailText, actionLabel = "") {
  bar.hidden = true;
  heading.textContent = headingText;
  detail.textContent = detailText;
  action.textContent = actionLabel;
  action.hidden = !actionLabel;
  curtain.classList.remove("lifted");
}

export function lift() {
  curtain.classList.add("lifted");
}
